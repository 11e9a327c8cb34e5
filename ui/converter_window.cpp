#include "ui/converter_window.h"

#include <QAbstractItemView>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "core/window_events.h"
#include "platform/qt/qt_text.h"
#include "ui/accessibility.h"
#include "ui/control_widgets.h"
#include "ui/designed_colours.h"
#include "ui/narrow_menu_bar_style.h"
#include "ui/twips.h"
#include "ui/unit_combo_box.h"

namespace vantile::ui {

using platform::to_qstring;

namespace {

using core::ControlKind;
using core::ConverterModel;

// The design's layout is made for a narrow 8-point sans serif; Liberation Sans (Debian's
// fonts-liberation, a dependency of the package) has the metrics that fit it, where the wider
// default sans serif of a Linux desktop cuts texts and pushes menu entries out of the menu bar.
constexpr const char* kFontFamily = "Liberation Sans";
constexpr int kFontPointSize = 8;

QRect to_pixels(const shared::Rect& rect) {
    return {twips_to_pixels(rect.left), twips_to_pixels(rect.top), twips_to_pixels(rect.width),
            twips_to_pixels(rect.height)};
}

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

Form28::Form28(ConverterModel& model, QWidget* parent) : QMainWindow(parent), model_(model) {
    setObjectName(QStringLiteral("Form28"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont small_font(QString::fromLatin1(kFontFamily));
    small_font.setStyleHint(QFont::SansSerif);
    small_font.setPointSize(kFontPointSize);
    setFont(small_font);

    auto* client = new QWidget(this);
    client->setFixedSize(twips_to_pixels(core::kForm28Rect.width),
                         twips_to_pixels(core::kForm28Rect.height));
    set_designed_colours(client, QPalette::Window, QColor(QRgb(core::kForm28BackgroundRgb)));
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    build_controls();
    build_menus();
    // Narrow entries, so that the whole menu bar fits the width of the small window. A style
    // rather than a style sheet, which would load the style sheet machinery at every start.
    auto* menu_bar_style = new NarrowMenuBarStyle;
    menu_bar_style->setParent(menuBar());
    menuBar()->setStyle(menu_bar_style);
    move(twips_to_pixels(core::kForm28Rect.left), twips_to_pixels(core::kForm28Rect.top));
    refresh();
}

void Form28::build_controls() {
    for (const core::ControlDesign& design : core::form28_design()) {
        if (design.kind == ControlKind::menu || design.kind == ControlKind::menu_entry) continue;
        QWidget* parent = design.parent ? widget_of(*design.parent) : centralWidget();
        QWidget* widget = create_control_widget(design, parent);
        widgets_[core::index_of(design.id)] = widget;
        connect_control(design, widget);
    }
    // x-y and Clx reach a pixel into the frame below them; the buttons stay whole above it.
    for (auto* button : centralWidget()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        button->raise();
}

void Form28::connect_control(const core::ControlDesign& design, QWidget* widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (const auto raised = core::event_of_control(design.id)) {
            connect(button, &QAbstractButton::clicked, this,
                    [this, raised = *raised] { forward(*raised.event, raised.argument); });
        }
    }
    if (design.id == core::ControlId::calcola || design.id == core::ControlId::Tipo) {
        widget->installEventFilter(this);
    } else if (design.kind == ControlKind::unit_list) {
        connect_unit_list(static_cast<UnitComboBox*>(widget), design.id == core::ControlId::Mis1);
    }
}

void Form28::connect_unit_list(UnitComboBox* list, bool source) {
    (source ? mis1_ : mis2_) = list;
    list->installEventFilter(this);
    list->set_drop_down_handler([this, list, source] {
        // A dropped-down list takes the keys in its popup; they are handled as on the closed
        // list. The popup is made when first opened, so its keys are watched from then on.
        list->view()->installEventFilter(this);
        // Filling the list leaves the focus on the list being opened.
        forward(source ? core::window_event("dropdown_mis1") : core::window_event("dropdown_mis2"),
                0, false);
    });
    // A row chosen by the user. Choosing the source gives the focus to calcola; choosing the
    // target leaves it on the list.
    connect(list, &QComboBox::activated, this, [this, source](int row) {
        forward(source ? core::window_event("mis1") : core::window_event("mis2"), row, source);
    });
}

void Form28::build_menus() {
    for (const core::ControlDesign& design : core::form28_design()) {
        if (design.kind != ControlKind::menu && design.kind != ControlKind::menu_entry) continue;
        QMenu* parent_menu = design.parent ? action_of(*design.parent)->menu() : nullptr;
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
            if (const auto raised = core::event_of_control(design.id)) {
                connect(action, &QAction::triggered, this,
                        [this, raised = *raised] { forward(*raised.event, raised.argument); });
            }
        }
        action->setObjectName(to_qstring(design.name));
        actions_[core::index_of(design.id)] = action;
    }
}

void Form28::activate() {
    forward(core::window_event("activate"));
}

bool Form28::forward(const core::WindowEvent& event, int argument, bool move_focus) {
    const bool used_up = event.run(model_, argument);
    after_event(move_focus);
    return used_up;
}

void Form28::after_event(bool move_focus) {
    refresh(move_focus);
    refresh_tool_windows();
    if (const auto message = model_.take_message()) {
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(*message),
                             QMessageBox::Ok);
    }
    if (model_.closed() && !close()) model_.keep_open();
}

void Form28::refresh(bool move_focus) {
    setWindowTitle(QString::fromStdString(model_.program().title));
    for (const core::ControlDesign& design : core::form28_design()) {
        const core::Control& control = std::as_const(model_).control(design.id);
        if (QWidget* widget = widget_of(design.id)) {
            refresh_control(control, widget);
        } else {
            refresh_menu(control, action_of(design.id));
        }
    }
    refresh_unit_list(mis1_, model_.mis1());
    refresh_unit_list(mis2_, model_.mis2());
    apply_window_height();
    if (const auto focus = model_.focus(); move_focus && focus) {
        if (QWidget* owner = widget_of(*focus)) owner->setFocus(Qt::OtherFocusReason);
    }
}

void Form28::refresh_control(const core::Control& control, QWidget* widget) {
    const QString text = QString::fromStdString(control.text);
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
        const QSize fitted = widget->sizeHint();
        widget->setGeometry(twips_to_pixels(control.rect.left), twips_to_pixels(control.rect.top),
                            text.isEmpty() ? 0 : fitted.width(), fitted.height());
    } else {
        widget->setGeometry(to_pixels(control.rect));
    }
    if (widget->isHidden() == control.visible) widget->setVisible(control.visible);
    widget->setEnabled(control.enabled);
    set_accessible_texts(widget, i18n::kForm28AccessibleTexts, control.design->name,
                         model_.program().lingua, text);
}

}  // namespace vantile::ui
