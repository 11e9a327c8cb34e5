#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

// The floor of convert --batch: what the work itself costs. Reads CATEGORY<TAB>VALUE<TAB>FROM
// <TAB>TO lines from stdin in large blocks, reads VALUE with std::from_chars, multiplies it by
// one factor and writes the product with std::to_chars (15 significant digits), one line each.
// No unit is looked up and nothing is checked.
int main() {
    constexpr std::size_t kBlock = std::size_t{1} << 16;
    constexpr double kFactor = 30.48;
    std::string input(2 * kBlock, '\0');
    std::string output;
    output.reserve(2 * kBlock);
    std::size_t kept = 0;
    for (;;) {
        const ssize_t got = read(0, input.data() + kept, kBlock);
        if (got < 0) return 1;
        const std::size_t size = kept + static_cast<std::size_t>(got);
        const char* line = input.data();
        const char* const end = input.data() + size;
        while (const auto* line_end =
                   static_cast<const char*>(std::memchr(line, '\n', end - line))) {
            const char* value = static_cast<const char*>(std::memchr(line, '\t', line_end - line));
            double number = 0;
            if (value != nullptr) std::from_chars(value + 1, line_end, number);
            char text[32];
            char* const text_end = std::to_chars(text, text + sizeof text, number * kFactor,
                                                 std::chars_format::general, 15)
                                       .ptr;
            output.append(text, text_end);
            output += '\n';
            line = line_end + 1;
        }
        kept = static_cast<std::size_t>(end - line);
        std::memmove(input.data(), line, kept);
        if (output.size() >= kBlock || got == 0) {
            if (write(1, output.data(), output.size()) != static_cast<ssize_t>(output.size())) {
                return 1;
            }
            output.clear();
        }
        if (got == 0) return 0;
    }
}
