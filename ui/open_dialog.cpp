/*
 * Adds a carica button to the shared file dialog view, sending its clicks to the open dialog model
 * and taking its label from that model.
 */
#include "ui/open_dialog.h"

#include <QPushButton>

namespace vantile::ui {

namespace {

using Model = notes::OpenDialogModel;

}  // namespace

Form7::Form7(notes::OpenDialogModel& model, QWidget* parent)
    : FileDialogView(model, parent), model_(model) {
    setObjectName(QStringLiteral("Form7"));
    carica_ = add_button("carica", Model::kCaricaRect);
    connect(carica_, &QPushButton::clicked, this,
            [this] { forward([this] { model_.click_carica(); }); });
    // Fills in the button label before the dialog is first shown.
    refresh();
}

void Form7::refresh() {
    FileDialogView::refresh();
    carica_->setText(QString::fromStdString(model_.carica_text()));
}

}  // namespace vantile::ui
