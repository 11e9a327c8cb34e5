#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

#include "core/converter_model.h"
#include "platform/memory_ports.h"
#include "shared/program_state.h"
#include "tests/notes/scripted_files.h"
#include "ui/converter_window.h"
#include "ui/qt_notes_windows.h"

namespace vantile::test_support {

// Runs `act` on the next modal window to open (other than `outer`), once it is there.
inline void on_next_modal(std::function<void(QWidget*)> act, QWidget* outer = nullptr,
                          int tries = 200) {
    QTimer::singleShot(10, [act = std::move(act), outer, tries] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != outer && modal->isVisible()) {
            act(modal);
        } else if (tries > 0) {
            on_next_modal(act, outer, tries - 1);
        }
    });
}

// The converter window, shown, and the notes windows it opens, on in-memory ports and the disk
// as the program sees it, in Italian. `SoundPort` takes the sounds played.
template <class SoundPort = platform::RecordingSound>
class ProgramWindows {
  public:
    ProgramWindows() {
        model.load();
        form28 = std::make_unique<ui::Form28>(model);
        notes = std::make_unique<ui::QtNotesWindows>(program, clipboard, sound, placement, files,
                                                     form28.get());
        form28->show();
    }

    shared::ProgramState program{"it"};
    platform::MemoryClipboard clipboard;
    SoundPort sound;
    platform::RecordingLauncher launcher;
    platform::RecordingWindowPlacement placement;
    ScriptedFiles files;
    core::ConverterModel model{program, clipboard, sound, launcher, {",", "."}};
    std::unique_ptr<ui::Form28> form28;
    std::unique_ptr<ui::QtNotesWindows> notes;
};

}  // namespace vantile::test_support
