#include "ui/control_widgets.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "ui/designed_colours.h"
#include "ui/unit_combo_box.h"

namespace vantile::ui {

namespace {

using core::ControlKind;

// Frames and labels keep the theme's face colour and its text colour on the grey window; the
// option buttons inside the frames inherit both.
void fill_with_face_colour(QWidget* widget) {
    const QPalette theme = QApplication::palette();
    set_designed_colours(widget, QPalette::Window, theme.color(QPalette::Window),
                         theme.color(QPalette::WindowText));
}

QLabel* create_label(QWidget* parent, std::string_view name) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    // The two labels that repeat the chosen unit names are written in green, which is readable
    // on a light face only, whatever the theme's face.
    if (name == "Label3" || name == "Label4") {
        set_designed_colours(label, QPalette::Window, QColor(kLightFaceRgb),
                             QColor(QRgb(core::kUnitLabelRgb)));
    } else {
        fill_with_face_colour(label);
    }
    return label;
}

QLabel* create_display(QWidget* parent, QColor background) {
    auto* display = new QLabel(parent);
    display->setTextFormat(Qt::PlainText);
    display->setFrameShape(QFrame::Box);
    display->setLineWidth(1);
    display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display->setIndent(2);
    set_designed_colours(display, QPalette::Window, background);
    return display;
}

QPushButton* create_button(QWidget* parent, std::string_view name) {
    auto* button = new QPushButton(parent);
    button->setAutoDefault(false);
    // The decimal-comma key of the keypad is bold.
    if (name == "Command1(10)") {
        QFont font = button->font();
        font.setBold(true);
        button->setFont(font);
    }
    return button;
}

QWidget* create_widget(const core::ControlDesign& design, QWidget* parent) {
    switch (design.kind) {
        case ControlKind::frame: {
            auto* frame = new QGroupBox(parent);
            fill_with_face_colour(frame);
            return frame;
        }
        case ControlKind::option_button:
            return new QRadioButton(parent);
        case ControlKind::label:
            return create_label(parent, design.name);
        case ControlKind::button:
            return create_button(parent, design.name);
        case ControlKind::unit_list:
            return new UnitComboBox(parent);
        case ControlKind::input_display:
            return create_display(parent, Qt::white);
        case ControlKind::result_display:
            return create_display(parent, QColor(QRgb(core::kResultDisplayRgb)));
        case ControlKind::menu:
        case ControlKind::menu_entry:
            break;
    }
    return nullptr;
}

}  // namespace

QWidget* create_control_widget(const core::ControlDesign& design, QWidget* parent) {
    QWidget* widget = create_widget(design, parent);
    if (widget != nullptr) {
        widget->setObjectName(
            QString::fromUtf8(design.name.data(), static_cast<qsizetype>(design.name.size())));
    }
    return widget;
}

}  // namespace vantile::ui
