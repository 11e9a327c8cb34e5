#pragma once

#include <string>

namespace vantile::core {

// The names of the indexed controls: "Option3(4)", "Command1(12)".
inline std::string option3(int index) {
    return "Option3(" + std::to_string(index) + ")";
}
inline std::string command1(int index) {
    return "Command1(" + std::to_string(index) + ")";
}

}  // namespace vantile::core
