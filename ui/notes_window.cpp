/*
 * A main window over a notes model, with a text area that keeps soft splits, under one menu. Text
 * and selection reach the model only when a menu action, a discard query or a close runs through
 * forward. forward sends the text without soft splits and the selection as UTF-8 offsets, then
 * runs the handler and replays the model's queued edits. It then restores the model's selection,
 * tells the model the text is shown, and hides the window when the model has hidden itself.
 * Positions pass between the two in twips at 15 per pixel.
 */
#include "ui/notes_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <vector>

#include "ui/accessibility.h"
#include "ui/designed_colours.h"
#include "ui/paste_safe_text_edit.h"
#include "ui/twips.h"
#include "ui/twips_rect.h"
#include "ui/utf8_positions.h"

namespace vantile::ui {

namespace {

// A main window at y = 40 pixels is placed beside it by the model at 600 twips.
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
    set_designed_colours(note_, QPalette::Base,
                         QColor(QRgb(notes::NotesModel::kNoteBackgroundRgb)));
    // Edits, caret moves and selection changes all mark the text for sending at the next forward;
    // nothing reaches the model while the user only types.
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
    // The exit entry has its action and handler like the others but does not show in the menu.
    findChild<QAction*>(QStringLiteral("esci"))->setVisible(false);
}

void Form3::add_menu_entry(QMenu* menu, const char* name, const char* text,
                           std::function<void()> handler) {
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setObjectName(QString::fromLatin1(name));
    // Each entry keeps its own copy of its handler, and that handler always runs inside forward.
    connect(action, &QAction::triggered, this, [this, handler] { forward(handler); });
}

void Form3::follow_note_entry(QWidget* main_window) {
    const bool wanted = model_.program().note_visibili;
    if (wanted && !model_.visible()) {
        model_.show_beside(main_window->x() * kTwipsPerPixel, main_window->y() * kTwipsPerPixel);
        const shared::Rect& rect = model_.window_rect();
        // The model's size is applied at the first showing only; later showings keep the window's
        // size and only move it.
        if (!shown_before_) {
            resize(twips_to_pixels(rect.width), twips_to_pixels(rect.height));
            shown_before_ = true;
        }
        move(twips_to_pixels(rect.left), twips_to_pixels(rect.top));
        // The window takes the language when it appears, as the program's other windows do.
        set_accessible_texts(note_, i18n::kForm3AccessibleTexts, "Note", model_.program().lingua,
                             QString());
        // The converter window stays the active one: the window manager is told not to
        // activate this window when it appears.
        setAttribute(Qt::WA_ShowWithoutActivating);
        show();
        main_window->raise();
        // Raising and activating the main window after show keeps the keyboard focus there.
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
    // Called after the edits are applied, and also when there were none.
    model_.text_shown();
    if (!model_.visible() && isVisible()) hide();
}

void Form3::send_text() {
    if (!changed_) return;
    // text() rather than toPlainText, so soft splits do not reach the model as line ends.
    const QString text = note_->text();
    const SoftSplits splits = note_->soft_splits();
    const QTextCursor cursor = note_->textCursor();
    // Document positions count the soft splits' paragraph ends: text_position maps them into the
    // joined text first, then utf8_offset turns them into offsets in the UTF-8 string.
    const std::size_t start = utf8_offset(text, splits.text_position(cursor.selectionStart()));
    const std::size_t end = utf8_offset(text, splits.text_position(cursor.selectionEnd()));
    model_.change_note(text.toStdString(), {start, end - start});
    changed_ = false;
}

void Form3::apply_edits() {
    const std::vector<notes::NoteEdit> edits = model_.take_edits();
    if (edits.empty()) return;
    // An emptied text area no longer wraps, as before a long line made it wrap.
    if (model_.text().empty()) note_->setLineWrapMode(QPlainTextEdit::NoWrap);
    for (std::size_t i = 0; i < edits.size(); ++i) {
        // The last edit ends where the model's text ends: an addition at the end goes there
        // without looking for its place in the text.
        const notes::NoteEdit& edit = edits[i];
        // With model text "abc" and a last edit inserting "c" at 2 with length 0, 2 + 1 = 3 equals
        // the text's size, so the edit is appended at the end.
        const bool at_end = i + 1 == edits.size() && edit.length == 0 &&
                            edit.start + edit.text.size() == model_.text().size();
        apply_edit(edit, at_end);
    }
    // The caret and selection as the model left them.
    const std::string_view text = model_.text();
    const notes::Selection& selection = model_.selection();
    // The model's selection is in UTF-8 bytes: for text "éa" with start 2 and length 1, start
    // becomes 1 and end 2 in UTF-16, and document_position then adds the soft splits.
    const qsizetype start = utf16_length(text.substr(0, selection.start));
    const qsizetype end = start + utf16_length(text.substr(selection.start, selection.length));
    const SoftSplits splits = note_->soft_splits();
    QTextCursor cursor = note_->textCursor();
    cursor.setPosition(splits.document_position(static_cast<int>(start)));
    cursor.setPosition(splits.document_position(static_cast<int>(end)), QTextCursor::KeepAnchor);
    note_->setTextCursor(cursor);
    // The edits and cursor moves above fired the change signals; clearing the flag keeps the
    // model's own text from being sent back.
    changed_ = false;
}

void Form3::apply_edit(const notes::NoteEdit& edit, bool at_end) {
    QTextCursor cursor(note_->document());
    if (at_end) {
        // An edit at the end skips reading the whole text and its splits.
        cursor.movePosition(QTextCursor::End);
    } else {
        // Read for each edit, since earlier edits changed the text and its splits.
        const QString text = note_->text();
        const SoftSplits splits = note_->soft_splits();
        const auto place = [&](std::size_t offset) {
            return splits.document_position(static_cast<int>(utf16_position(text, offset)));
        };
        cursor.setPosition(place(edit.start));
        cursor.setPosition(place(edit.start + edit.length), QTextCursor::KeepAnchor);
    }
    // The edit's UTF-8 text goes to the text area as it is and replaces the cursor's range.
    note_->insert(cursor, edit.text);
}

bool Form3::event(QEvent* event) {
    // The model hears of each activation before Qt handles the event, which is never consumed
    // here.
    if (event->type() == QEvent::WindowActivate) model_.activate();
    return QMainWindow::event(event);
}

void Form3::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The window manager's frame differs from the designed one, and at the first showing it does
    // not exist yet: the model is given the area under the menu bar, which the text area fills.
    const QSize inner = centralWidget()->size();
    model_.resize_inside(inner.width() * kTwipsPerPixel, inner.height() * kTwipsPerPixel);
    // The model answers the new size with the rectangle the text area fills.
    note_->setGeometry(twips_rect_to_pixels(model_.note_rect()));
}

bool Form3::may_discard() {
    bool may = false;
    // forward always runs the handler, so the answer is the model's, given after the current text
    // has been sent.
    forward([this, &may] { may = model_.may_discard(); });
    return may;
}

void Form3::closeEvent(QCloseEvent* event) {
    bool closed = false;
    forward([this, &closed] { closed = model_.close(); });
    // When the model refuses, the event is ignored: the window stays open and its undo history
    // stays.
    if (!closed) {
        event->ignore();
        return;
    }
    // The discarded text cannot come back through undo either.
    note_->document()->clearUndoRedoStacks();
    QMainWindow::closeEvent(event);
}

}  // namespace vantile::ui
