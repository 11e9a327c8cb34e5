/*
 * Builds the save dialog over the shared file dialog view, with a Text1 name field and a salva
 * button, both kept in step with the save dialog model.
 */
#include "ui/save_dialog.h"

#include <QLineEdit>
#include <QPushButton>

namespace vantile::ui {

namespace {

using Model = notes::SaveDialogModel;

}  // namespace

Form8::Form8(notes::SaveDialogModel& model, QWidget* parent)
    : FileDialogView(model, parent), model_(model) {
    setObjectName(QStringLiteral("Form8"));
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    place(text1_, Model::kText1Rect);
    name_for_reader(text1_);
    salva_ = add_button("salva", Model::kSalvaRect);
    for (QPushButton* button : {salva_, findChild<QPushButton*>(QStringLiteral("annulla"))}) {
        QFont bold = button->font();
        bold.setBold(true);
        button->setFont(bold);
    }
    // textEdited fires only for the user's edits and not for setText in refresh, so the model
    // hears typing without echoes of its own value.
    connect(text1_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.change_text1(text.toStdString()); });
    connect(salva_, &QPushButton::clicked, this,
            [this] { forward([this] { model_.click_salva(); }); });
    refresh();
    text1_->setFocus(Qt::OtherFocusReason);
}

void Form8::refresh() {
    FileDialogView::refresh();
    salva_->setText(QString::fromStdString(model_.salva_text()));
    const QString name = QString::fromStdString(model_.text1());
    // Comparing first keeps setText from moving the cursor and clearing undo while the user types.
    if (text1_->text() != name) text1_->setText(name);
}

}  // namespace vantile::ui
