#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/converter_window.h"
#include "ui/key_codes.h"
#include "ui/unit_combo_box.h"

// The key handlers of calcola and of the two unit lists, and the click on the category frame.
// Qt delivers one key event where the model expects a key-down and then a typed character: the
// key-down handler gets the virtual key code, the key-press handler the character code.
namespace vantile::ui {

namespace {

// Tab and Backtab keep moving the focus between the controls.
bool moves_focus(const QKeyEvent& event) {
    return event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
}

bool types_character(const QKeyEvent& event) {
    return !event.text().isEmpty() && event.text().front().isPrint();
}

}  // namespace

bool Form28::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget_of(core::ControlId::Tipo) &&
        event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        forward(core::window_event("tipo"), 0, false);
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (watched == widget_of(core::ControlId::calcola)) return key_on_calcola(key);
        if (watched == mis1_) return key_on_unit_list(key, true);
        if (watched == mis2_) return key_on_unit_list(key, false);
        // The popup of a dropped-down list keeps the keys that choose a row (the arrows, Enter,
        // Escape); a typed character is handled as on the closed list.
        if (types_character(key) && qobject_cast<QAbstractItemView*>(watched) != nullptr) {
            if (watched == mis1_->view()) return key_on_unit_list(key, true);
            if (watched == mis2_->view()) return key_on_unit_list(key, false);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Every key on calcola is used up here, Enter and the space bar included: the model's key-press
// handler presses the button itself, so the button's own key handling must not press it again.
bool Form28::key_on_calcola(const QKeyEvent& event) {
    if (moves_focus(event)) return false;
    if (const int virtual_key = ui::virtual_key(event); virtual_key != 0) {
        core::window_event("keydown").run(model_, virtual_key);
    }
    // Escape has closed the window: its character is not delivered any more.
    if (!model_.closed()) {
        if (const int code = character_code(event); code != 0) {
            core::window_event("keypress").run(model_, code);
        }
    }
    after_event();
    return true;
}

// Digit keys and the letter C are taken by the model's key-down handler; every other typed
// character is dropped, so that nothing is typed into the list and the list does not jump to a
// row by its first letter. The keys that type nothing (Up, Down, Page Up, ...) reach the list.
// Both send the focus to calcola, and a dropped-down list closes.
bool Form28::key_on_unit_list(const QKeyEvent& event, bool source) {
    if (moves_focus(event)) return false;
    UnitComboBox* list = source ? mis1_ : mis2_;
    const int virtual_key = ui::virtual_key(event);
    if (virtual_key != 0 &&
        (source ? core::window_event("keydown_mis1") : core::window_event("keydown_mis2"))
            .run(model_, virtual_key)) {
        list->hidePopup();
        after_event();
        return true;
    }
    const int code = character_code(event);
    if (code == 0) return false;
    list->hidePopup();
    forward(source ? core::window_event("keypress_mis1") : core::window_event("keypress_mis2"),
            code);
    return true;
}

}  // namespace vantile::ui
