#include "ui/control_widgets.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "ui/unit_combo_box.h"

namespace vantile::ui {

namespace {

using core::ControlKind;

// Frames and labels keep the standard face colour on the grey window; the option buttons inside
// the frames inherit it.
void fill_with_face_colour(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel* create_label(QWidget* parent, std::string_view name) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    fill_with_face_colour(label);
    // The two labels that repeat the chosen unit names are written in green.
    if (name == "Label3" || name == "Label4") {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(QRgb(core::kUnitLabelRgb)));
        label->setPalette(palette);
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
    QPalette palette = display->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, Qt::black);
    display->setPalette(palette);
    display->setAutoFillBackground(true);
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
