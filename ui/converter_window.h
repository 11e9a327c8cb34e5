#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>

#include "core/converter_model.h"
#include "core/window_events.h"
#include "ui/about_window.h"
#include "ui/activation_wait.h"
#include "ui/keyboard_help_window.h"

class QAction;
class QKeyEvent;

namespace vantile::ui {

class UnitComboBox;

// The converter window, a view over the converter model. Its controls and menus are built from
// the window design; every event is forwarded to the model's handler of that event, after which
// the whole view re-reads the model. The model is the only state: the view keeps none of its own.
//
// Each widget and menu action carries the control's design name as its object name.
class Form28 : public QMainWindow {
    Q_OBJECT

  public:
    // The model has been loaded; the window is placed at its design place but not shown.
    explicit Form28(core::ConverterModel& model, QWidget* parent = nullptr);

    // The window has become the active one: forwarded to the model (which gives the focus to
    // calcola).
    void activate();

    // Re-reads every text, place, size, visibility, check mark and unit list from the model.
    // With `move_focus` the keyboard focus goes to the control that the model names.
    void refresh(bool move_focus = true);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build_controls();
    void build_menus();
    void connect_control(const core::ControlDesign& design, QWidget* widget);
    void connect_unit_list(UnitComboBox* list, bool source);

    // Runs a window event's handler and then takes over what it left for the view (after_event);
    // true when the handler used the event up. `move_focus` is false for the events whose
    // handlers leave the focus where it is.
    bool forward(const core::WindowEvent& event, int argument = 0, bool move_focus = true);
    // Refreshes the view, shows the model's pending message and closes the window when the
    // model has closed it.
    void after_event(bool move_focus = true);

    // Key handlers of calcola and of the unit lists (converter_window_keys.cpp); true when the key
    // event is used up.
    bool key_on_calcola(const QKeyEvent& event);
    bool key_on_unit_list(const QKeyEvent& event, bool source);

    void refresh_control(const core::Control& control, QWidget* widget);

    // The compact height, and the keyboard-help and about windows that follow their models
    // (converter_window_tool_windows.cpp).
    void apply_window_height();
    void refresh_tool_windows();

    // The widget or the menu action of a control; each control has exactly one of the two.
    QWidget* widget_of(core::ControlId id) const { return widgets_[core::index_of(id)]; }
    QAction* action_of(core::ControlId id) const { return actions_[core::index_of(id)]; }

    core::ConverterModel& model_;
    std::array<QWidget*, core::kControlCount> widgets_{};
    std::array<QAction*, core::kControlCount> actions_{};
    UnitComboBox* mis1_ = nullptr;
    UnitComboBox* mis2_ = nullptr;
    QPointer<Form32> form32_;
    QPointer<Form15> form15_;
    // The keyboard-help window's buttons give the activation back to this window.
    ActivationWait activation_{this};
};

}  // namespace vantile::ui
