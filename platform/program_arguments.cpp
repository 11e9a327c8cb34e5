/*
 * Copies the arguments after argv's first entry into strings; argc zero gives none.
 */
#include "platform/program_arguments.h"

namespace vantile::platform {

std::vector<std::string> program_arguments(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

}  // namespace vantile::platform
