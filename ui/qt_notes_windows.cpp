/*
 * Carries out the notes model's window requests with Qt dialogs and message boxes, and ties the
 * notes window to the converter window. The notes window is built on first use and is the parent
 * of every box unless an open or save dialog is running, which dialog_ then points to. Each dialog
 * and its model live on the stack of the show_ call that runs them, only for the length of its
 * exec. A close filter on the converter window asks about unsaved notes first.
 */
#include "ui/qt_notes_windows.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>

#include "notes/error_window_model.h"
#include "notes/leftover_backups.h"
#include "notes/open_dialog_model.h"
#include "notes/save_dialog_model.h"
#include "ui/error_window.h"
#include "ui/notes_window.h"
#include "ui/open_dialog.h"
#include "ui/save_dialog.h"
#include "ui/work_beside_windows.h"

namespace vantile::ui {

namespace {

// Message texts separate their lines with CR LF; a Qt label breaks lines at LF alone.
QString message_text(const std::string& text) {
    // For example "a\r\nb" becomes "a\nb"; a lone CR is left as it is.
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

QtNotesWindows::QtNotesWindows(shared::ProgramState& program, platform::Clipboard& clipboard,
                               platform::Sound& sound, platform::WindowPlacement& placement,
                               notes::NoteFiles& files, QWidget* main_window)
    : program_(program),
      sound_(sound),
      files_(files),
      main_window_(main_window),
      model_(program, clipboard, placement, *this) {
    // Qt runs the slots of one signal in the order they were connected: the main window's own
    // handler (the model's click_note) has run when this one looks at note_visibili.
    if (auto* note = main_window->findChild<QAction*>(QStringLiteral("note"))) {
        connect(note, &QAction::triggered, this,
                [this] { form3()->follow_note_entry(main_window_); });
    }
    // Lets eventFilter see the converter window's close before it happens, whichever way the close
    // was asked for.
    main_window->installEventFilter(this);
}

QtNotesWindows::~QtNotesWindows() = default;

Form3* QtNotesWindows::form3() {
    if (!form3_) form3_ = std::make_unique<Form3>(model_);
    return form3_.get();
}

void QtNotesWindows::offer_leftover_backups() {
    notes::offer_leftover_backups(files_, *this, program_);
}

bool QtNotesWindows::eventFilter(QObject* watched, QEvent* event) {
    // Without form3_ the notes window never existed, so there is nothing unsaved and the close
    // goes on untouched.
    if (watched == main_window_ && event->type() == QEvent::Close && form3_) {
        if (!form3_->may_discard()) {
            // Ignoring the event and returning true keeps the converter window open whenever
            // may_discard refuses.
            event->ignore();
            return true;
        }
        form3_->hide();
    }
    return QObject::eventFilter(watched, event);
}

void QtNotesWindows::show_open_dialog() {
    notes::OpenDialogModel model(program_, model_, files_, sound_, *this);
    // The model is loaded before the view is built, because Form7's constructor reads it through
    // refresh.
    model.load();
    Form7 dialog(model, form3());
    // dialog_ is a QPointer, so it turns null once this stack dialog is destroyed, and
    // dialog_parent then falls back to the notes window.
    dialog_ = &dialog;
    dialog.exec();
}

void QtNotesWindows::show_save_dialog() {
    notes::SaveDialogModel model(program_, model_, files_, sound_, *this);
    model.load();
    Form8 dialog(model, form3());
    dialog_ = &dialog;
    dialog.exec();
}

void QtNotesWindows::show_error_window() {
    notes::ErrorWindowModel model(program_, sound_);
    // The parent is the running file dialog if there is one, else the notes window.
    Form10 window(model, dialog_parent());
    window.run();
}

void QtNotesWindows::show_message(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(program_.title), message_text(text),
                    QMessageBox::Ok, dialog_parent());
    box.exec();
}

bool QtNotesWindows::ask_yes_no(const notes::YesNoQuestion& question) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(program_.title),
                    message_text(question.text), QMessageBox::Yes | QMessageBox::No,
                    dialog_parent());
    // Qt's own labels would be English whatever the program's language.
    box.button(QMessageBox::Yes)->setText(QString::fromStdString(question.yes));
    box.button(QMessageBox::No)->setText(QString::fromStdString(question.no));
    return box.exec() == QMessageBox::Yes;
}

notes::DiscardAnswer QtNotesWindows::ask_before_discarding(const notes::DiscardQuestion& question) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(program_.title),
                    message_text(question.text), QMessageBox::NoButton, dialog_parent());
    QPushButton* save =
        box.addButton(QString::fromStdString(question.save), QMessageBox::AcceptRole);
    save->setObjectName(QStringLiteral("save"));
    QPushButton* discard =
        box.addButton(QString::fromStdString(question.discard), QMessageBox::DestructiveRole);
    discard->setObjectName(QStringLiteral("discard"));
    QPushButton* back =
        box.addButton(QString::fromStdString(question.back), QMessageBox::RejectRole);
    back->setObjectName(QStringLiteral("back"));
    // Enter picks save; Escape or the close box picks back.
    box.setDefaultButton(save);
    box.setEscapeButton(back);
    box.exec();
    if (box.clickedButton() == save) return notes::DiscardAnswer::save;
    if (box.clickedButton() == discard) return notes::DiscardAnswer::discard;
    return notes::DiscardAnswer::back;
}

void QtNotesWindows::set_busy_cursor(bool busy) {
    // Qt keeps override cursors as a stack, so busy_ allows one push per busy period and repeated
    // calls cannot unbalance it.
    if (busy == busy_) return;
    busy_ = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void QtNotesWindows::open_dialog_done() {
    // With no dialog running, or one already destroyed, there is nothing to hide.
    if (dialog_ == nullptr) return;
    // Hiding ends the dialog's own event loop once control goes back to it; the notes window and
    // the converter window repaint what the dialog covered before the text goes in.
    dialog_->hide();
    // User input stays queued, so clicks cannot reach the windows while the text is going in.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtNotesWindows::run_beside_windows(const std::function<void()>& work) {
    ui::run_beside_windows(work);
}

QWidget* QtNotesWindows::dialog_parent() {
    if (dialog_ != nullptr) return dialog_;
    return form3();
}

}  // namespace vantile::ui
