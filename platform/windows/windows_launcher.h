#pragma once

#include "platform/calculator.h"
#include "platform/ports.h"

namespace vantile::platform {

// The steps of a calculator start with the system's calls: SetCurrentDirectoryW, CreateProcessW
// and SearchPathW.
class WindowsProgramStarter : public ProgramStarter {
  public:
    bool change_directory(std::string_view directory) override;
    bool start(std::string_view program) override;
    std::optional<std::string> find_on_path(std::string_view name) override;
};

// Opens the help documents that lie beside the program with their associated viewer
// (ShellExecuteW) and starts the calculator.
class WindowsLauncher : public Launcher {
  public:
    void open_help(std::string_view document) override;
    void start_calculator() override;
};

}  // namespace vantile::platform
