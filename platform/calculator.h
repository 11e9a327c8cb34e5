#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vantile::platform {

// One way of starting a calculator: make `directory` the working directory (no step when it is
// empty), then start `program`.
struct CalculatorAttempt {
    std::string_view directory;
    std::string_view program;
};

// The calculators tried first, in this order, with their paths as written.
inline constexpr std::array<CalculatorAttempt, 3> kCalculatorAttempts{{
    {"c:/ovlo", "c:/ovlo/ovlo!.exe"},
    {"c:/duNax", "c:/duNax/duNax.exe"},
    {"", "c:/windows/calc.exe"},
}};

// The desktop calculators tried when every attempt above failed: the first one found on PATH.
#ifdef _WIN32
// Windows keeps its calculator in the system folder, not where the attempts above look.
inline constexpr std::array<std::string_view, 1> kDesktopCalculators{"calc.exe"};
#else
inline constexpr std::array<std::string_view, 7> kDesktopCalculators{
    "gnome-calculator", "kcalc",     "qalculate-qt", "qalculate-gtk",
    "galculator",       "mate-calc", "xcalc",
};
#endif

// The steps a calculator start is made of. Programs are started from an argument vector, never
// through a shell.
class ProgramStarter {
  public:
    virtual ~ProgramStarter() = default;
    // Makes `directory` the working directory of the programs started from now on; false when it
    // is no directory.
    virtual bool change_directory(std::string_view directory) = 0;
    // Starts `program` without arguments in the working directory and does not wait for it;
    // false when it could not be started.
    virtual bool start(std::string_view program) = 0;
    // The path of an executable `name` found on PATH, or nothing.
    virtual std::optional<std::string> find_on_path(std::string_view name) = 0;
};

// Tries the attempts in order, each moving on at its first failing step, then the first desktop
// calculator found on PATH. Returns the program that was started, or nothing when none was.
std::optional<std::string> start_calculator(ProgramStarter& starter);

}  // namespace vantile::platform
