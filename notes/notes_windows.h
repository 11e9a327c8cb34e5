#pragma once

#include <functional>
#include <string>

namespace vantile::notes {

// The question asked before notes that were never saved are thrown away: its text and the labels
// of its three buttons.
struct DiscardQuestion {
    std::string text;
    std::string save;     // opens the save dialog
    std::string discard;  // throws the notes away
    std::string back;     // keeps everything as it was
};

enum class DiscardAnswer { save, discard, back };

// A question answered with yes or no: its text and the labels of its two buttons.
struct YesNoQuestion {
    std::string text;
    std::string yes;
    std::string no;
};

// The windows that the notes commands open and the desktop services around them. The desktop
// program shows real windows; tests record the calls and play the user's part.
class NotesWindows {
  public:
    virtual ~NotesWindows() = default;

    // Shows the open dialog (Form7) or the save dialog (Form8) modally; returns once it is closed.
    virtual void show_open_dialog() = 0;
    virtual void show_save_dialog() = 0;
    // Shows the file error window (Form10) modally; returns once it is closed.
    virtual void show_error_window() = 0;
    // A message box with the application's title and an OK button.
    virtual void show_message(const std::string& text) = 0;
    // A message box with the application's title and the question's yes and no buttons; true
    // only for yes (no, Escape or closing the box answer false).
    virtual bool ask_yes_no(const YesNoQuestion& question) = 0;
    // A message box with the application's title and the question's three buttons; Escape or
    // closing the box answers `back`.
    virtual DiscardAnswer ask_before_discarding(const DiscardQuestion& question) = 0;
    // Shows the busy (hourglass) mouse cursor, or the default one again.
    virtual void set_busy_cursor(bool busy) = 0;
    // The open dialog has read its file: the dialog leaves the screen now, and what it covered is
    // drawn again, before the notes take in the text (which may take a while for a large file).
    virtual void open_dialog_done() = 0;
    // Runs `work`, which touches no window, and returns when it is done, passing on what it
    // throws. The desktop program runs it on a thread of its own while the windows keep being
    // drawn (the user's input waits until it ends), so that reading and preparing a large file
    // does not freeze the screen.
    virtual void run_beside_windows(const std::function<void()>& work) = 0;
};

}  // namespace vantile::notes
