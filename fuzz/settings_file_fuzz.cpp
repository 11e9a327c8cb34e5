#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "core/converter_model.h"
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

    vantile::core::ProgramState program;
    program.lingua = settings.load_language();
    if (program.lingua.size() > vantile::platform::SettingsFile::kMaxLanguageLength) std::abort();
    if (program.lingua.empty()) program.lingua = "it";
    program.suono_modo = settings.load_sound_mode();

    vantile::platform::MemoryClipboard clipboard;
    vantile::platform::RecordingSound sound;
    vantile::platform::RecordingLauncher launcher;
    vantile::core::ConverterModel model(program, clipboard, sound, launcher, {".", ","});
    model.set_settings_store(&settings);
    model.load();
    model.activate();
    model.click_command1(1);
    model.click_calcola();
    model.apri_guida();
    return 0;
}
