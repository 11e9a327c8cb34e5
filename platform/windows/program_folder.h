#pragma once

#include <string>

namespace vantile::platform::windows {

// The folder of the running program, in UTF-8 without a trailing separator: where the help
// documents and the shipped sounds lie beside vantile.exe.
std::string program_folder();

}  // namespace vantile::platform::windows
