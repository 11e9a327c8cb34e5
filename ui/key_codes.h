#pragma once

class QKeyEvent;

namespace vantile::ui {

// The codes the converter model's key tables use, read from a Qt key event.

// The virtual key code of the physical key: Backspace 8, Tab 9, Enter 13, Escape 27, space 32,
// the cursor and page keys 33 to 40, Insert 45, Delete 46, the digits 48 to 57 (on the numeric
// pad 96 to 105), the letters 65 to 90 whatever the case, F1 to F12 112 to 123; 0 for any other
// key.
int virtual_key(const QKeyEvent& event);

// The character code of the typed character: Backspace 8, Enter 13, "." for the numeric pad's
// separator key whatever character the layout gives it, otherwise the first
// character of the typed text when it is printable; 0 when nothing is typed (cursor and function
// keys, control characters, Alt combinations, which belong to the menus).
int character_code(const QKeyEvent& event);

}  // namespace vantile::ui
