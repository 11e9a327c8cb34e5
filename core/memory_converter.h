#pragma once

#include <string>
#include <utility>

#include "core/converter_model.h"
#include "i18n/language.h"
#include "platform/memory_ports.h"

namespace vantile::core {

// The converter window's model on in-memory ports, loaded: the command-line session drives it,
// and the tests, benchmarks and fuzz targets build the model this way. The program starts in
// the default language, silent, with the Italian separators unless told otherwise.
struct MemoryConverter {
    explicit MemoryConverter(runtime::Separators separators = {".", ","},
                             shared::ProgramState state = {std::string(i18n::kDefaultLanguageCode)},
                             platform::SettingsStore* settings = nullptr)
        : program(std::move(state)),
          model(program, clipboard, sound, launcher, std::move(separators)) {
        model.set_settings_store(settings);
        model.load();
    }
    MemoryConverter(const MemoryConverter&) = delete;
    MemoryConverter& operator=(const MemoryConverter&) = delete;

    shared::ProgramState program;
    platform::MemoryClipboard clipboard;
    platform::RecordingSound sound;
    platform::RecordingLauncher launcher;
    ConverterModel model;
};

}  // namespace vantile::core
