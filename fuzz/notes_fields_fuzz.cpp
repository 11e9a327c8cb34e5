#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "notes/data_fields.h"
#include "notes/text_decoding.h"

using vantile::fuzz::require;

// Whatever bytes a text file of the notes holds: decoded as loading decodes them, then read as
// data fields. Every line of the result ends with a line feed, decoding always gives valid
// UTF-8, and reading the fields never loses a character that is not a separator.
namespace {

std::size_t count_kept(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        if (c != ',' && c != '"' && c != ' ' && c != '\t' && c != '\r' && c != '\n') ++count;
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = vantile::notes::decode_text(std::string(bytes));
    require(vantile::notes::is_valid_utf8(text), "decoded text is valid UTF-8");

    const std::string fields = vantile::notes::data_field_lines(text);
    require(fields.empty() || fields.back() == '\n', "every field ends with a line feed");
    require(count_kept(fields) == count_kept(text), "no character of a field is lost");
    return 0;
}
