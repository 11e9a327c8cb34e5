#include "cli/number_argument.h"

#include <regex>
#include <string>

#include "cli/cli_error.h"
#include "runtime/numeric_value.h"

namespace vantile::cli {

double parse_number_argument(std::string_view text) {
    static const std::regex kNumber(
        R"(\s*([+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?|&[hH][0-9a-fA-F]+|&[oO][0-7]+)\s*)");
    if (!std::regex_match(text.begin(), text.end(), kNumber)) {
        throw UsageError("malformed number '" + std::string(text) + "'");
    }
    return runtime::numeric_value(text);
}

}  // namespace vantile::cli
