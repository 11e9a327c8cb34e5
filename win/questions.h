#pragma once

#include <windows.h>

#include <string>

#include "notes/notes_windows.h"

namespace vantile::win {

// The notes' questions as task dialogs over `owner`, with the program's title, the question's
// text and its own buttons in the program's language ("&" marks each button's access key).
// Escape and the close box answer as the question's last button does: that button has the
// cancel id, which Escape presses (Wine's task dialog ends on Escape only through a button with
// that id).

// The ids of the questions' buttons.
inline constexpr int kYesId = IDYES;
inline constexpr int kNoId = IDCANCEL;
inline constexpr int kSaveId = IDYES;
inline constexpr int kDiscardId = IDNO;
inline constexpr int kBackId = IDCANCEL;

// True only for the yes button.
bool ask_yes_no(HWND owner, const std::string& title, const notes::YesNoQuestion& question);

// Escape and the close box answer `back`.
notes::DiscardAnswer ask_before_discarding(HWND owner, const std::string& title,
                                           const notes::DiscardQuestion& question);

}  // namespace vantile::win
