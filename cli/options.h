#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace vantile::cli {

// Command-line options of a subcommand: flags ("--repr"), options with a value
// ("--category 4" or "--category=4") and positional arguments. A "-" followed by a digit or "."
// is a negative number, not an option. Unknown options are reported by positional().
class Options {
  public:
    explicit Options(std::span<const std::string_view> arguments)
        : arguments_(arguments.begin(), arguments.end()) {}

    bool flag(std::string_view name);
    std::optional<std::string_view> value(std::string_view name);
    // The arguments left once every flag and value was taken; throws UsageError for an
    // option nobody asked for.
    std::vector<std::string_view> positional() const;

  private:
    std::vector<std::string_view> arguments_;
};

}  // namespace vantile::cli
