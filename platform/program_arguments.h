#pragma once

#include <string>
#include <vector>

namespace vantile::platform {

// The program's arguments after its name, in UTF-8. Linux passes them on as they are; Windows
// reads them from the UTF-16 command line, as its `argv` holds them in the ANSI code page, which
// loses every character outside it ("°F" and "€" among the unit names).
std::vector<std::string> program_arguments(int argc, char** argv);

}  // namespace vantile::platform
