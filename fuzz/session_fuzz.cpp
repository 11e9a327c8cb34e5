#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_error.h"
#include "cli/session_command.h"

// Event lines for "vantile-cli session". Bad input must end the session with a UsageError;
// any other exception escapes and is reported as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // The first byte picks the locale, so that both kinds of separators are exercised.
    std::vector<std::string_view> arguments;
    if (!text.empty()) {
        if (text.front() % 2 == 1) arguments = {"--locale", "it_IT"};
        text.remove_prefix(1);
    }
    std::istringstream in{std::string(text)};
    std::ostringstream out;
    try {
        vantile::cli::run_session(arguments, in, out);
    } catch (const vantile::cli::UsageError&) {
    }
    return 0;
}
