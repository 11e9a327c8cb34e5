/*
 * Builds the shared body of the file dialogs: a fixed, modal, topmost window whose lists, label
 * and cancel button sit at the model's twip places. Each user action is wrapped in a closure
 * passed to forward, which runs the model's handler, re-reads everything through refresh and
 * accepts the dialog once the model is unloaded. refresh is virtual, so a derived view can extend
 * what is re-read while forward stays the same.
 */
#include "ui/file_dialog_view.h"

#include <QLabel>
#include <QPushButton>

#include "ui/accessibility.h"
#include "ui/designed_colours.h"
#include "ui/file_dialog_lists.h"
#include "ui/twips_rect.h"

namespace vantile::ui {

FileDialogView::FileDialogView(notes::FileDialogModel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    const notes::FileDialogPlaces& places = model.places();
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setModal(true);
    setFixedSize(twips_to_pixels(places.window.width), twips_to_pixels(places.window.height));
    move(twips_to_pixels(places.window.left), twips_to_pixels(places.window.top));
    set_designed_colours(this, QPalette::Window, QColor(QRgb(places.background_rgb)));

    drive1_ = new DriveListBox(this);
    drive1_->setObjectName(QStringLiteral("Drive1"));
    place(drive1_, places.drive1);
    dir1_ = new DirectoryListBox(this);
    dir1_->setObjectName(QStringLiteral("Dir1"));
    place(dir1_, places.dir1);
    file1_ = new FileListBox(this);
    file1_->setObjectName(QStringLiteral("File1"));
    place(file1_, places.file1);
    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    place(label1_, places.label1);
    // Label1 and annulla are created without text; they get it only from refresh.
    annulla_ = add_button("annulla", places.annulla);
    // Only the lists get reader names here; the label and the button show visible text of their
    // own.
    for (QWidget* list : std::initializer_list<QWidget*>{drive1_, dir1_, file1_})
        name_for_reader(list);

    // activated is emitted only on a user choice, not by setCurrentIndex in refresh, so re-reading
    // the model does not loop back into change_drive1.
    connect(drive1_, &QComboBox::activated, this,
            [this](int row) { forward([this, row] { model_.change_drive1(row); }); });
    // The row is read before forward, because refresh may clear and rebuild the list and so delete
    // this item.
    connect(dir1_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const int row = dir1_->row(item);
        forward([this, row] { model_.change_dir1(row); });
    });
    connect(file1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = file1_->row(item);
        forward([this, row] { model_.click_file1(row); });
    });
    connect(file1_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        const int row = file1_->row(item);
        forward([this, row] { model_.dblclick_file1(row); });
    });
    connect(annulla_, &QPushButton::clicked, this,
            [this] { forward([this] { model_.click_annulla(); }); });
}

QPushButton* FileDialogView::add_button(const char* name, const shared::Rect& rect) {
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(name));
    // With autoDefault off, the dialog makes no button its default, so Enter does not press
    // annulla.
    button->setAutoDefault(false);
    place(button, rect);
    return button;
}

void FileDialogView::name_for_reader(QWidget* widget) {
    // Texts are looked up in the file dialog table by object name, so the names set above must
    // match its keys; no visible text is passed.
    set_accessible_texts(widget, i18n::kFileDialogAccessibleTexts,
                         widget->objectName().toStdString(), model_.program().lingua, QString());
}

void FileDialogView::place(QWidget* widget, const shared::Rect& rect) {
    widget->setGeometry(twips_rect_to_pixels(rect));
}

// The handler runs first and refresh re-reads its result; the unloaded check comes last, after the
// view already shows the model's final state.
void FileDialogView::forward(const std::function<void()>& handler) {
    handler();
    refresh();
    if (model_.unloaded()) accept();
}

void FileDialogView::refresh() {
    setWindowTitle(QString::fromStdString(model_.caption()));
    annulla_->setText(QString::fromStdString(model_.annulla_text()));
    label1_->setText(QString::fromStdString(model_.label1()));
    const notes::DialogLists& lists = model_.lists();
    drive1_->show_drives(lists.drives(), lists.drive_row());
    dir1_->show_rows(lists.directory_rows(), lists.directory_row());
    file1_->show_names(lists.file_names());
}

}  // namespace vantile::ui
