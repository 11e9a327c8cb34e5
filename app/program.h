#pragma once

#include <memory>
#include <string>

#include "core/converter_model.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_launcher.h"
#include "platform/qt/qt_note_files.h"
#include "platform/qt/qt_sound.h"
#include "platform/qt/qt_window_placement.h"
#include "platform/settings_file.h"
#include "shared/program_state.h"
#include "ui/converter_window.h"
#include "ui/qt_notes_windows.h"

namespace vantile::app {

// The running desktop program: the program-wide state, the settings, the ports and the converter
// window. Building it is the start-up procedure; it throws when any step fails.
class Program {
  public:
    // Needs a QApplication.
    Program();

    // For the program's end: returns once the sounds still playing ("yes.wav" of Escape) have
    // been heard to their end.
    void finish_sounds() { sound_.finish(); }

  private:
    shared::ProgramState state_;
    std::string directory_;
    platform::SettingsFile settings_;
    platform::QtClipboard clipboard_;
    platform::QtSound sound_;
    platform::QtLauncher launcher_;
    platform::QtWindowPlacement placement_;
    core::ConverterModel model_;
    std::unique_ptr<ui::Form28> window_;  // destroyed before the model it shows
    platform::QtNoteFiles note_files_{directory_};
    std::unique_ptr<ui::QtNotesWindows> notes_;  // the notes window beside the converter window
};

}  // namespace vantile::app
