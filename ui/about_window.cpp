/*
 * Builds the about window from its model's controls and keeps it in step with that model. The
 * control named "ok" becomes a bold push button that is the window's default; every other control
 * becomes a centred plain-text label, and Label1 is drawn as a larger bold title. Each widget is
 * placed by its twips rectangle. Pressing O.K. tells the model and closes the window once the
 * model is no longer loaded, while closing through the frame unloads a model that is still loaded.
 * Each activation is passed to the model and puts the focus back on O.K.
 */
#include "ui/about_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "ui/accessibility.h"
#include "ui/twips_rect.h"
#include "ui/window_role.h"

namespace vantile::ui {

namespace {

using core::AboutModel;

constexpr double kTitlePointSize = 9.75;

// Any name other than "ok" gives a label, so the constructor's qobject_cast finds a button, and
// wires the click, only for that control.
QWidget* create_control(const core::WindowControl& control, QWidget* parent) {
    const QString text = QString::fromStdString(control.text);
    QWidget* widget = nullptr;
    if (control.name == "ok") {
        auto* button = new QPushButton(text, parent);
        QFont bold = button->font();
        bold.setBold(true);
        button->setFont(bold);
        widget = button;
    } else {
        auto* label = new QLabel(text, parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        if (control.name == "Label1") {
            QFont title = label->font();
            title.setBold(true);
            title.setPointSizeF(kTitlePointSize);
            label->setFont(title);
        }
        widget = label;
    }
    // refresh and event find the widgets by this object name, so it must match the control's name
    // exactly.
    widget->setObjectName(
        QString::fromUtf8(control.name.data(), static_cast<qsizetype>(control.name.size())));
    widget->setGeometry(twips_rect_to_pixels(control.rect));
    return widget;
}

}  // namespace

Form15::Form15(AboutModel& model, const shared::ProgramState& program, QWidget* parent)
    : QWidget(parent), model_(model), program_(program) {
    announce_as_window(this);
    setObjectName(QStringLiteral("Form15"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // With this flag, each close, whether from O.K. or the frame, also deletes the window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(AboutModel::kCaption.data(),
                                     static_cast<qsizetype>(AboutModel::kCaption.size())));
    const QRect window = twips_rect_to_pixels(AboutModel::kWindow);
    move(window.topLeft());
    setFixedSize(window.size());
    for (const core::WindowControl& control : model_.controls()) {
        QWidget* widget = create_control(control, this);
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            button->setDefault(true);
            connect(button, &QPushButton::clicked, this, [this] {
                model_.click_ok();
                // If the model stays loaded after click_ok, the window stays open.
                if (!model_.loaded()) close();
            });
        }
    }
    // This runs only after every child exists, because refresh finds each one by name.
    refresh();
}

void Form15::refresh() {
    for (const core::WindowControl& control : model_.controls()) {
        auto* widget = findChild<QWidget*>(
            QString::fromUtf8(control.name.data(), static_cast<qsizetype>(control.name.size())));
        set_accessible_texts(widget, i18n::kForm15AccessibleTexts, control.name, program_.lingua,
                             QString::fromStdString(control.text));
    }
}

bool Form15::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        model_.activate();
        // Moving the window between the bands makes a new native window, which forgets its
        // focus; O.K. keeps it, so Enter and the space bar still press it.
        if (auto* ok = findChild<QPushButton*>(QStringLiteral("ok"));
            ok != nullptr && !ok->hasFocus()) {
            ok->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
    return QWidget::event(event);
}

void Form15::closeEvent(QCloseEvent* event) {
    // Pressing O.K. has already unloaded the model before close(), so this check keeps unload from
    // running a second time.
    if (model_.loaded()) model_.unload();
    QWidget::closeEvent(event);
}

}  // namespace vantile::ui
