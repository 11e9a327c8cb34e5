/*
 * Builds the modal error dialog from the model's caption, texts and fixed twip rectangles, and
 * accepts it once the model reports itself unloaded after the ok click. run loads the model before
 * entering the modal loop, so the dialog appears only after load returns.
 */
#include "ui/error_window.h"

#include <QLabel>
#include <QPushButton>

#include "platform/qt/qt_text.h"
#include "ui/designed_colours.h"
#include "ui/twips_rect.h"

namespace vantile::ui {

using platform::to_qstring;

Form10::Form10(notes::ErrorWindowModel& model, QWidget* parent) : QDialog(parent), model_(model) {
    using Model = notes::ErrorWindowModel;
    setObjectName(QStringLiteral("Form10"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setModal(true);
    setWindowTitle(to_qstring(model.caption()));
    setFixedSize(twips_to_pixels(Model::kWindowRect.width),
                 twips_to_pixels(Model::kWindowRect.height));
    move(twips_to_pixels(Model::kWindowRect.left), twips_to_pixels(Model::kWindowRect.top));
    // Only the background comes from the model; the text colour stays at the design's default
    // black.
    set_designed_colours(this, QPalette::Window, QColor(QRgb(Model::kBackgroundRgb)));

    auto* label = new QLabel(to_qstring(model.text()), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setAlignment(Qt::AlignCenter);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setGeometry(twips_rect_to_pixels(Model::kLabelRect));

    auto* ok = new QPushButton(to_qstring(model.ok_text()), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setGeometry(twips_rect_to_pixels(Model::kOkRect));
    // The dialog is accepted only when click_ok leaves the model unloaded; otherwise it stays
    // open.
    connect(ok, &QPushButton::clicked, this, [this] {
        model_.click_ok();
        if (model_.unloaded()) accept();
    });
}

void Form10::run() {
    model_.load();
    // exec blocks until the dialog is closed, normally through accept in the ok handler.
    exec();
}

}  // namespace vantile::ui
