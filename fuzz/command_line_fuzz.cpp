#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "fuzz/fuzz_input.h"
#include "notes/text_decoding.h"

using vantile::fuzz::require;

// Whole vantile-cli runs: argument vectors with the input of batch and session commands. The
// input's NUL bytes separate the arguments (which can hold none), and what follows the last one
// is stdin: "convert\0--batch\0" then the batch lines. Every run must end with exit code 0, 1 or
// 2, and whatever it writes to stderr must be short lines of printable UTF-8, however long or
// strange the arguments and lines were.
namespace {

constexpr std::size_t kLongestMessageLine = 2000;

// Splits the input into the arguments and stdin. "--settings-dir" is left out: the fuzzer must
// not write settings files into whatever folder it names.
std::vector<std::string_view> split(std::string_view bytes, std::string_view& input) {
    std::vector<std::string_view> arguments;
    for (auto nul = bytes.find('\0'); nul != std::string_view::npos; nul = bytes.find('\0')) {
        const std::string_view argument = bytes.substr(0, nul);
        if (argument.rfind("--settings-dir", 0) != 0) arguments.push_back(argument);
        bytes.remove_prefix(nul + 1);
    }
    input = bytes;
    return arguments;
}

bool is_printable_line(std::string_view line) {
    const bool controls = std::any_of(line.begin(), line.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
    return !controls && vantile::notes::is_valid_utf8(line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input;
    const auto arguments =
        split(std::string_view(reinterpret_cast<const char*>(data), size), input);
    std::istringstream in{std::string(input)};
    std::ostringstream out;
    std::ostringstream err;
    const int status = vantile::cli::run_command_line(arguments, in, out, err);
    require(status >= 0 && status <= 2, "exit code 0, 1 or 2");
    std::istringstream messages(err.str());
    for (std::string line; std::getline(messages, line);) {
        require(line.size() <= kLongestMessageLine, "message lines are short");
        require(is_printable_line(line), "message lines are printable UTF-8");
    }
    return 0;
}
