#include <algorithm>

#include "core/converter_model.h"

// The desktop conveniences of the menu: always on top, the compact window, the calculator, the
// keyboard-help and about windows. None of them changes the conversion state.
namespace vantile::core {

void ConverterModel::set_window_placement(platform::WindowPlacement* placement) {
    placement_ = placement;
    // Where the window cannot be kept on top, the entry is shown but cannot be chosen.
    control_to_change(ControlId::piano).enabled =
        placement == nullptr || placement->can_keep_on_top();
    form15_.set_window_placement(placement);
}

// The check mark and the program-wide flag move together, so that the windows that put the
// converter back into the topmost band (about, notes) find it set while it is kept on top.
void ConverterModel::click_piano() {
    Control& piano = control_to_change(ControlId::piano);
    piano.checked = !piano.checked;
    program_.primo_piano = piano.checked;
    if (placement_ != nullptr) placement_->place("Form28", piano.checked);
}

void ConverterModel::click_ingombro() {
    suono_tasto();
    window_height_ = compatto_ == 0 ? kCompactWindowHeight : kFullWindowHeight;
    compatto_ = compatto_ == 0 ? -1 : 0;
}

int ConverterModel::controls_height() const {
    constexpr int kCaptionAndMenuHeight = kFullWindowHeight - kForm28Rect.height;
    return std::max(0, window_height_ - kCaptionAndMenuHeight);
}

void ConverterModel::click_calcolatrice() {
    start_calculator();
}

void ConverterModel::start_calculator() {
    launcher_.start_calculator();
}

void ConverterModel::click_tastiera() {
    form32_.show_from_menu();
    give_focus_to_calcola();
}

void ConverterModel::click_vant() {
    form15_.show_from_menu();
}

}  // namespace vantile::core
