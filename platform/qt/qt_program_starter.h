#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "platform/calculator.h"

namespace vantile::platform {

// Starts programs with QProcess, detached, from an argument vector. Relative paths are taken
// from the program's current directory, which this starter never changes: a directory change
// only sets the working directory of the programs it starts next.
class QtProgramStarter : public ProgramStarter {
  public:
    bool change_directory(std::string_view directory) override;
    bool start(std::string_view program) override;
    std::optional<std::string> find_on_path(std::string_view name) override;

  private:
    QString working_directory_;  // empty: the program's own current directory
};

}  // namespace vantile::platform
