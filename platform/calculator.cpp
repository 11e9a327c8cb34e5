/*
 * Tries the fixed attempts, then the desktop calculators found on PATH, through ProgramStarter,
 * and stops at the first program that starts.
 */
#include "platform/calculator.h"

namespace vantile::platform {

std::optional<std::string> start_calculator(ProgramStarter& starter) {
    for (const CalculatorAttempt& attempt : kCalculatorAttempts) {
        // A directory that cannot be entered skips that attempt's start.
        if (!attempt.directory.empty() && !starter.change_directory(attempt.directory)) continue;
        if (starter.start(attempt.program)) return std::string(attempt.program);
    }
    for (const std::string_view name : kDesktopCalculators) {
        const auto path = starter.find_on_path(name);
        if (path && starter.start(*path)) return path;
    }
    return std::nullopt;
}

}  // namespace vantile::platform
