#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace vantile::test_support {

// Sets an environment variable of this process, or removes it for a null value. Windows has no
// setenv: there an empty value removes the variable, as the programs read it.
inline void set_environment(const char* name, const char* value) {
#ifdef _WIN32
    _putenv_s(name, value != nullptr ? value : "");
#else
    if (value != nullptr) {
        ::setenv(name, value, 1);
    } else {
        ::unsetenv(name);
    }
#endif
}

// One environment variable changed for a test's scope; its earlier value, or its absence, comes
// back when the scope ends.
class ScopedEnvironment {
  public:
    explicit ScopedEnvironment(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) saved_ = value;
    }
    ~ScopedEnvironment() { set_environment(name_, saved_ ? saved_->c_str() : nullptr); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    void set(const char* value) const { set_environment(name_, value); }

  private:
    const char* name_;
    std::optional<std::string> saved_;
};

}  // namespace vantile::test_support
