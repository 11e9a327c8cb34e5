/*
 * A main window over a notes model, with a text area under a single menu whose entries each call
 * one model handler. Typing and caret moves in the text area only set a changed flag. Each menu
 * action runs through forward, which does four things in order: it sends the text and selection to
 * the model as UTF-8 offsets, runs the handler, replays the model's queued edits into the text
 * area and restores its selection. If the model has hidden itself, forward then hides the window.
 * Geometry passes between model and window in twips, at 15 twips per pixel.
 */
#include "ui/form3.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "ui/paste_safe_text_edit.h"
#include "ui/twips.h"
#include "ui/twips_rect.h"
#include "ui/utf8_positions.h"

namespace vantile::ui {

namespace {

// Factor between pixels and the model's twips: a main window at x = 100 pixels is passed to the
// model as 1500 twips.
constexpr int kTwipsPerPixel = 15;

}  // namespace

Form3::Form3(notes::NotesModel& model, QWidget* parent) : QMainWindow(parent), model_(model) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QString::fromUtf8(notes::NotesModel::kCaption.data(),
                                     static_cast<qsizetype>(notes::NotesModel::kCaption.size())));
    setCentralWidget(new QWidget(this));

    note_ = new PasteSafeTextEdit(centralWidget());
    note_->setObjectName(QStringLiteral("Note"));
    note_->setFrameShape(QFrame::NoFrame);
    note_->setLineWrapMode(QPlainTextEdit::NoWrap);
    note_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    note_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette grey = note_->palette();
    grey.setColor(QPalette::Base, QColor(QRgb(notes::NotesModel::kNoteBackgroundRgb)));
    note_->setPalette(grey);
    // Edits, caret moves and selection changes all mark the text as changed, so send_text reports
    // both text and selection before the next menu action; nothing reaches the model while the
    // user only types.
    connect(note_, &QPlainTextEdit::textChanged, this, [this] { changed_ = true; });
    connect(note_, &QPlainTextEdit::cursorPositionChanged, this, [this] { changed_ = true; });
    connect(note_, &QPlainTextEdit::selectionChanged, this, [this] { changed_ = true; });

    QMenu* menu = menuBar()->addMenu(QStringLiteral("MENU"));
    menu->setObjectName(QStringLiteral("mmenu"));
    add_menu_entry(menu, "apri", "&Apri", [this] { model_.click_apri(); });
    add_menu_entry(menu, "salva", "&Salva", [this] { model_.click_salva(); });
    add_menu_entry(menu, "copia", "&Copia", [this] { model_.click_copia(); });
    add_menu_entry(menu, "taglia", "&Taglia", [this] { model_.click_taglia(); });
    add_menu_entry(menu, "incolla", "&Incolla", [this] { model_.click_incolla(); });
    add_menu_entry(menu, "esci", "&Esci", [this] { model_.click_esci(); });
    // The exit entry gets its action, object name and handler like the others but does not show in
    // the menu; findChild finds it by the name add_menu_entry gave it.
    findChild<QAction*>(QStringLiteral("esci"))->setVisible(false);
}

void Form3::add_menu_entry(QMenu* menu, const char* name, const char* text,
                           std::function<void()> handler) {
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setObjectName(QString::fromLatin1(name));
    // The handler is copied into the connection, so each entry keeps its own model call, and that
    // call always runs inside forward.
    connect(action, &QAction::triggered, this, [this, handler] { forward(handler); });
}

void Form3::follow_note_entry(QWidget* main_window) {
    const bool wanted = model_.program().note_visibili;
    // Acts only when the program's wish and the model's state disagree, so repeated calls while
    // they agree change nothing.
    if (wanted && !model_.visible()) {
        model_.show_beside(main_window->x() * kTwipsPerPixel, main_window->y() * kTwipsPerPixel);
        const core::Rect& rect = model_.window_rect();
        // The model's size is applied at the first showing only; later showings keep the size the
        // window has and only move it.
        if (!shown_before_) {
            resize(twips_to_pixels(rect.width), twips_to_pixels(rect.height));
            shown_before_ = true;
        }
        move(twips_to_pixels(rect.left), twips_to_pixels(rect.top));
        show();
        // Raising and activating the main window after show leaves the keyboard focus there rather
        // than in the note window.
        main_window->raise();
        main_window->activateWindow();
    } else if (!wanted && model_.visible()) {
        model_.hide();
        hide();
    }
}

void Form3::forward(const std::function<void()>& handler) {
    send_text();
    handler();
    apply_edits();
    // A handler that hid the model leaves the window on screen until this line hides it.
    if (!model_.visible() && isVisible()) hide();
}

void Form3::send_text() {
    // With no edit, caret move or selection change since the last sync, the model keeps the text
    // it already has.
    if (!changed_) return;
    const QString text = note_->toPlainText();
    const QTextCursor cursor = note_->textCursor();
    // Selection positions count UTF-16 units of the QString, while the model gets a UTF-8 string;
    // a caret just after "é" at position 1 becomes offset 2.
    const std::size_t start = utf8_offset(text, cursor.selectionStart());
    const std::size_t end = utf8_offset(text, cursor.selectionEnd());
    // The selection goes as start and length; selectionStart is never after selectionEnd, so the
    // length cannot wrap.
    model_.change_note(text.toStdString(), {start, end - start});
    changed_ = false;
}

void Form3::apply_edits() {
    const std::vector<notes::NoteEdit> edits = model_.take_edits();
    if (edits.empty()) return;
    for (const notes::NoteEdit& edit : edits) {
        // The text is reread for each edit, because each edit's offsets are looked up in the text
        // as the earlier edits left it.
        const QString text = note_->toPlainText();
        const qsizetype start = utf16_position(text, edit.start);
        const qsizetype end = utf16_position(text, edit.start + edit.length);
        QTextCursor cursor(note_->document());
        cursor.setPosition(static_cast<int>(start));
        cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
        // Inserting over the range held with KeepAnchor replaces it; an edit of length zero only
        // inserts.
        cursor.insertText(QString::fromStdString(edit.text));
    }
    // The caret and selection as the model left them.
    const QString text = note_->toPlainText();
    const notes::Selection& selection = model_.selection();
    QTextCursor cursor = note_->textCursor();
    cursor.setPosition(static_cast<int>(utf16_position(text, selection.start)));
    cursor.setPosition(static_cast<int>(utf16_position(text, selection.start + selection.length)),
                       QTextCursor::KeepAnchor);
    note_->setTextCursor(cursor);
    // The edits and cursor moves above fired the change signals; clearing the flag keeps send_text
    // from sending the model's own text back to it.
    changed_ = false;
}

bool Form3::event(QEvent* event) {
    // The model hears of each activation before Qt handles the event, which is never consumed
    // here.
    if (event->type() == QEvent::WindowActivate) model_.activate();
    return QMainWindow::event(event);
}

void Form3::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    const QRect outer = frameGeometry();
    // The model is given the outer frame size in twips and answers with the rectangle the text
    // area fills.
    model_.resize(outer.width() * kTwipsPerPixel, outer.height() * kTwipsPerPixel);
    note_->setGeometry(twips_rect_to_pixels(model_.note_rect()));
}

void Form3::closeEvent(QCloseEvent* event) {
    // Going through forward sends the latest text to the model before its close handler runs.
    forward([this] { model_.close(); });
    // The discarded text cannot come back through undo either.
    note_->document()->clearUndoRedoStacks();
    QMainWindow::closeEvent(event);
}

}  // namespace vantile::ui
