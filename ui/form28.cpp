/*
 * Builds the converter window from the form28 design: one pass creates a widget for every non-menu
 * control, another builds the menu bar, and each control is wired to its model handler by name or
 * by index. Every signal goes through forward, which runs the handler and then after_event, which
 * re-reads all controls and menus, updates the tool windows, shows a pending message and closes
 * once the model has closed. Widgets and actions are looked up by design name, and a control's
 * parent must precede it in the design.
 */
#include "ui/form28.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <charconv>
#include <optional>
#include <utility>

#include "platform/qt/qt_text.h"
#include "ui/accessibility.h"
#include "ui/control_widgets.h"
#include "ui/twips.h"
#include "ui/unit_combo_box.h"

namespace vantile::ui {

using platform::to_qstring;

namespace {

using core::ControlKind;
using core::ConverterModel;

// Set on the window font, so every child that sets no font of its own inherits it.
constexpr int kFontPointSize = 8;

// The handlers of the controls and menu entries that take no index. After `note`, the notes
// window (ui/qt_notes_windows.h) follows the flag the handler toggled.
using Handler = void (*)(ConverterModel&);
// Looked up linearly by design name. exit and esci share click_esci; suo1, suo and suo2 pass 1, 2
// and 0.
constexpr std::pair<std::string_view, Handler> kHandlers[] = {
    {"calcola", [](ConverterModel& m) { m.click_calcola(); }},
    {"esci", [](ConverterModel& m) { m.click_esci(); }},
    {"chs", [](ConverterModel& m) { m.click_chs(); }},
    {"CancUno", [](ConverterModel& m) { m.click_cancuno(); }},
    {"clx", [](ConverterModel& m) { m.click_clx(); }},
    {"x_y", [](ConverterModel& m) { m.click_x_y(); }},
    {"dec", [](ConverterModel& m) { m.click_dec(); }},
    {"copia", [](ConverterModel& m) { m.click_copia(); }},
    {"incolla", [](ConverterModel& m) { m.click_incolla(); }},
    {"lin_it", [](ConverterModel& m) { m.click_lingua("it"); }},
    {"lin_en", [](ConverterModel& m) { m.click_lingua("en"); }},
    {"lin_de", [](ConverterModel& m) { m.click_lingua("de"); }},
    {"suo1", [](ConverterModel& m) { m.click_suono(1); }},
    {"suo", [](ConverterModel& m) { m.click_suono(2); }},
    {"suo2", [](ConverterModel& m) { m.click_suono(0); }},
    {"Guida", [](ConverterModel& m) { m.apri_guida(); }},
    {"exit", [](ConverterModel& m) { m.click_esci(); }},
    {"note", [](ConverterModel& m) { m.click_note(); }},
    {"piano", [](ConverterModel& m) { m.click_piano(); }},
    {"ingombro", [](ConverterModel& m) { m.click_ingombro(); }},
    {"calcolatrice", [](ConverterModel& m) { m.click_calcolatrice(); }},
    {"tastiera", [](ConverterModel& m) { m.click_tastiera(); }},
    {"vant", [](ConverterModel& m) { m.click_vant(); }},
};

// First match wins; nullptr means the name has no plain handler, and callers then leave the
// control unconnected.
Handler handler_of(std::string_view name) {
    for (const auto& [control, handler] : kHandlers) {
        if (control == name) return handler;
    }
    return nullptr;
}

// The index of an indexed control: 4 for array "Option3" and name "Option3(4)".
std::optional<int> index_in(std::string_view array, std::string_view name) {
    // Trace for Option3(4): removing the prefix leaves (4), digits is 4, from_chars consumes it
    // all, giving 4. Option3(, Option3(), Option3(4x) and Option30(1) all yield nullopt, the last
    // because 0 stands where the parenthesis must be.
    if (!name.starts_with(array) || !name.ends_with(')')) return std::nullopt;
    name.remove_prefix(array.size());
    if (!name.starts_with('(')) return std::nullopt;
    // After the checks name holds at least the two parentheses, so size minus 2 cannot underflow.
    const std::string_view digits = name.substr(1, name.size() - 2);
    int index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return index;
}

QRect to_pixels(const core::Rect& rect) {
    return {twips_to_pixels(rect.left), twips_to_pixels(rect.top), twips_to_pixels(rect.width),
            twips_to_pixels(rect.height)};
}

// Rows are replaced only when the texts differ, so a refresh with the same units keeps the
// existing items; the selection is set on every call, and a selected of -1 leaves no row current.
void refresh_unit_list(QComboBox* box, const core::UnitList& list) {
    QStringList rows;
    for (const std::string& row : list.rows) rows.append(QString::fromStdString(row));
    QStringList shown;
    for (int i = 0; i < box->count(); ++i) shown.append(box->itemText(i));
    if (shown != rows) {
        box->clear();
        box->addItems(rows);
    }
    box->setCurrentIndex(list.selected);
}

void refresh_menu(const core::Control& control, QAction* action) {
    action->setText(QString::fromStdString(control.text));
    action->setVisible(control.visible);
    action->setEnabled(control.enabled);
    if (control.design->kind == ControlKind::menu_entry) {
        // Only a ticked entry shows a check mark; the others show nothing in its place.
        action->setCheckable(control.checked);
        action->setChecked(control.checked);
    }
}

}  // namespace

// The central widget gets the design's fixed client size and background, and the fixed-size layout
// constraint makes the window's size follow it, including later height changes from
// apply_window_height.
Form28::Form28(ConverterModel& model, QWidget* parent) : QMainWindow(parent), model_(model) {
    setObjectName(QStringLiteral("Form28"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont small_font = font();
    small_font.setPointSize(kFontPointSize);
    setFont(small_font);

    auto* client = new QWidget(this);
    client->setFixedSize(twips_to_pixels(core::kForm28Rect.width),
                         twips_to_pixels(core::kForm28Rect.height));
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, QColor(QRgb(core::kForm28BackgroundRgb)));
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Controls and menus are built before refresh, which looks up every design control among the
    // widgets or actions and throws on a name in neither.
    build_controls();
    build_menus();
    // Narrow entries, so that the whole menu bar fits the width of the small window.
    menuBar()->setStyleSheet(QStringLiteral("QMenuBar::item { padding: 2px 3px; }"));
    move(twips_to_pixels(core::kForm28Rect.left), twips_to_pixels(core::kForm28Rect.top));
    refresh();
}

void Form28::build_controls() {
    for (const core::ControlDesign& design : core::form28_design()) {
        if (design.kind == ControlKind::menu || design.kind == ControlKind::menu_entry) continue;
        // widgets_.at needs the parent's widget already built, so a child must follow its parent
        // in the design; a control with no parent goes on the central widget.
        QWidget* parent = design.parent.empty() ? centralWidget() : widgets_.at(design.parent);
        QWidget* widget = create_control_widget(design, parent);
        widgets_.emplace(design.name, widget);
        connect_control(design, widget);
    }
}

void Form28::connect_control(const core::ControlDesign& design, QWidget* widget) {
    const std::string_view name = design.name;
    auto* button = qobject_cast<QAbstractButton*>(widget);
    // Indexed names are tried before the handler table, so Option3(2) calls click_option3(2) and
    // Command1(5) calls click_command1(5).
    if (const auto index = index_in("Option3", name)) {
        connect(button, &QAbstractButton::clicked, this,
                [this, i = *index] { forward([this, i] { model_.click_option3(i); }); });
    } else if (const auto key = index_in("Command1", name)) {
        connect(button, &QAbstractButton::clicked, this,
                [this, i = *key] { forward([this, i] { model_.click_command1(i); }); });
    } else if (const Handler handler = handler_of(name); handler != nullptr && button != nullptr) {
        connect(button, &QAbstractButton::clicked, this,
                [this, handler] { forward([this, handler] { handler(model_); }); });
    }

    // calcola and Tipo get this window as event filter, so their key presses and the Tipo click
    // reach eventFilter.
    if (name == "calcola") {
        calcola_ = widget;
        calcola_->installEventFilter(this);
    } else if (name == "Tipo") {
        tipo_ = widget;
        tipo_->installEventFilter(this);
    } else if (design.kind == ControlKind::unit_list) {
        // Mis1 is the source list; any other unit list is treated as the target.
        connect_unit_list(static_cast<UnitComboBox*>(widget), name == "Mis1");
    }
}

void Form28::connect_unit_list(UnitComboBox* list, bool source) {
    (source ? mis1_ : mis2_) = list;
    list->installEventFilter(this);
    list->set_drop_down_handler([this, source] {
        // Filling the list leaves the focus on the list being opened.
        forward([this, source] { source ? model_.dropdown_mis1() : model_.dropdown_mis2(); },
                false);
    });
    // A row chosen by the user. Choosing the source gives the focus to calcola; choosing the
    // target leaves it on the list.
    connect(list, &QComboBox::activated, this, [this, source](int row) {
        // The second argument is move_focus: true for the source list, false for the target.
        forward([this, source, row] { source ? model_.click_mis1(row) : model_.click_mis2(row); },
                source);
    });
}

void Form28::build_menus() {
    for (const core::ControlDesign& design : core::form28_design()) {
        if (design.kind != ControlKind::menu && design.kind != ControlKind::menu_entry) continue;
        // A parent must be a menu built earlier, since its action's menu() is taken; top-level
        // items keep parent_menu null.
        QMenu* parent_menu = design.parent.empty() ? nullptr : actions_.at(design.parent)->menu();
        QAction* action = nullptr;
        if (design.kind == ControlKind::menu) {
            QMenu* menu = parent_menu != nullptr ? parent_menu->addMenu(QString())
                                                 : menuBar()->addMenu(QString());
            menu->setObjectName(to_qstring(design.name));
            action = menu->menuAction();
        } else {
            // Entries without a menu stand directly on the menu bar.
            action = parent_menu != nullptr ? parent_menu->addAction(QString())
                                            : menuBar()->addAction(QString());
            connect_menu_entry(design.name, action);
        }
        action->setObjectName(to_qstring(design.name));
        actions_.emplace(design.name, action);
    }
}

void Form28::connect_menu_entry(std::string_view name, QAction* action) {
    // An entry with no table handler is still built and refreshed but triggers nothing.
    if (const Handler handler = handler_of(name)) {
        connect(action, &QAction::triggered, this,
                [this, handler] { forward([this, handler] { handler(model_); }); });
    }
}

// Forwarded like any event, so the model's choice of focus is applied by the refresh that follows.
void Form28::activate() {
    forward([this] { model_.activate(); });
}

void Form28::forward(const std::function<void()>& handler, bool move_focus) {
    handler();
    after_event(move_focus);
}

// The view and tool windows are updated before the warning's modal loop, and close comes last, so
// a closing model still shows its message first.
void Form28::after_event(bool move_focus) {
    refresh(move_focus);
    refresh_tool_windows();
    if (const auto message = model_.take_message()) {
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(*message),
                             QMessageBox::Ok);
    }
    if (model_.closed()) close();
}

void Form28::refresh(bool move_focus) {
    setWindowTitle(QString::fromStdString(model_.program().title));
    for (const core::ControlDesign& design : core::form28_design()) {
        const core::Control& control = std::as_const(model_).control(design.name);
        // A design name without a widget must be a menu or entry; actions_.at throws for a name in
        // neither.
        if (const auto widget = widgets_.find(design.name); widget != widgets_.end()) {
            refresh_control(control, widget->second);
        } else {
            refresh_menu(control, actions_.at(design.name));
        }
    }
    // Unit lists are filled here because refresh_control changes only their geometry, visibility,
    // enabled state and reader texts.
    refresh_unit_list(mis1_, model_.mis1());
    refresh_unit_list(mis2_, model_.mis2());
    apply_window_height();
    if (move_focus) {
        // A focus name with no widget, such as a menu entry, moves nothing.
        if (const auto owner = widgets_.find(model_.focus()); owner != widgets_.end()) {
            owner->second->setFocus(Qt::OtherFocusReason);
        }
    }
}

void Form28::refresh_control(const core::Control& control, QWidget* widget) {
    const QString text = QString::fromStdString(control.text);
    // Each cast must match the widget class that create_control_widget made for the kind; menu
    // kinds do nothing here.
    switch (control.design->kind) {
        case ControlKind::frame:
            static_cast<QGroupBox*>(widget)->setTitle(text);
            break;
        case ControlKind::option_button: {
            auto* option = static_cast<QRadioButton*>(widget);
            option->setText(text);
            option->setChecked(control.checked);
            break;
        }
        case ControlKind::label:
        case ControlKind::input_display:
        case ControlKind::result_display:
            static_cast<QLabel*>(widget)->setText(text);
            break;
        case ControlKind::button:
            static_cast<QPushButton*>(widget)->setText(text);
            break;
        case ControlKind::unit_list:
        case ControlKind::menu:
        case ControlKind::menu_entry:
            break;
    }
    // A design width of 0 marks a label that sizes itself to its text; without text it takes
    // no room at all.
    if (control.design->rect.width == 0) {
        // sizeHint is read after setText above, so it fits the new text; an empty text gives width
        // 0 but keeps the hinted height.
        const QSize fitted = widget->sizeHint();
        widget->setGeometry(twips_to_pixels(control.rect.left), twips_to_pixels(control.rect.top),
                            text.isEmpty() ? 0 : fitted.width(), fitted.height());
    } else {
        widget->setGeometry(to_pixels(control.rect));
    }
    // isHidden equal to visible means the widget disagrees with the model, so setVisible is called
    // only on a change.
    if (widget->isHidden() == control.visible) widget->setVisible(control.visible);
    widget->setEnabled(control.enabled);
    // Reader texts are set on every refresh, in the program's current language, with the shown
    // text passed along.
    set_accessible_texts(widget, i18n::kForm28AccessibleTexts, control.design->name,
                         model_.program().lingua, text);
}

}  // namespace vantile::ui
