#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "core/memory_converter.h"
#include "platform/memory_ports.h"
#include "platform/settings_file.h"

// Whatever bytes the settings file holds: loaded as the program starts (language, sound mode)
// and then used to set up the converter window, which must cope with any language code and
// any sound mode.
namespace {

// One directory for the whole run, removed when the fuzzer exits.
class SettingsDirectory {
  public:
    SettingsDirectory() {
        path_ = (std::filesystem::temp_directory_path() / "vantile-fuzz-XXXXXX").string();
        if (mkdtemp(path_.data()) == nullptr) std::abort();
    }
    SettingsDirectory(const SettingsDirectory&) = delete;
    SettingsDirectory& operator=(const SettingsDirectory&) = delete;
    ~SettingsDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

const std::string& settings_directory() {
    static const SettingsDirectory directory;
    return directory.path();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantile::platform::SettingsFile settings(settings_directory());
    {
        std::ofstream file(settings.path(), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!file) std::abort();
    }

    const vantile::shared::ProgramState program = vantile::shared::stored_program_state(settings);
    if (program.lingua.size() > vantile::platform::SettingsFile::kMaxLanguageLength) std::abort();

    vantile::core::MemoryConverter window({".", ","}, program, &settings);
    vantile::core::ConverterModel& model = window.model;
    model.activate();
    model.click_command1(1);
    model.click_calcola();
    model.apri_guida();
    return 0;
}
