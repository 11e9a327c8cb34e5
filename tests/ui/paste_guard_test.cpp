/*
 * Tests that the paste-safe text edit inserts nothing from a paste or drop source without text,
 * that both paste keys replace the selection only when the clipboard holds text, and that the
 * notes window keeps typed text when pasting from an empty clipboard. Each `_data` slot adds rows
 * that QFETCH reads back in the test slot of the same name. `make_source` builds the mime sources
 * handed straight to the edit. `fill_clipboard` sets the application clipboard that the paste keys
 * read. The class is registered at the end under `paste_guard`.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QtTest>
#include <memory>

#include "notes/notes_model.h"
#include "platform/memory_ports.h"
#include "shared/program_state.h"
#include "tests/notes/recording_windows.h"
#include "tests/ui/test_suites.h"
#include "ui/notes_window.h"
#include "ui/paste_safe_text_edit.h"

namespace {

using vantile::ui::PasteSafeTextEdit;

// Opens the paste entry points to the test, as Qt's text control calls them.
class ProbedTextEdit : public PasteSafeTextEdit {
  public:
    using PasteSafeTextEdit::canInsertFromMimeData;
    using PasteSafeTextEdit::insertFromMimeData;
};

// The sources a paste or a drop can bring that carry no text.
enum class Source { none, without_formats, image_only };

// Returns null for `Source::none`, so the edit is handed a null pointer. `without_formats` falls
// through both branches and yields an empty QMimeData.
std::unique_ptr<QMimeData> make_source(Source kind) {
    if (kind == Source::none) return nullptr;
    auto source = std::make_unique<QMimeData>();
    if (kind == Source::image_only) {
        // The source needs only a non-text format; its bytes are never read as an image here.
        source->setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
    }
    return source;
}

// Puts `text` on the application's clipboard. A null text leaves a source without any format,
// which is what the X clipboard hands over when no program owns it.
void fill_clipboard(const QString& text) {
    if (text.isNull()) {
        // The clipboard takes ownership of the new QMimeData, so nothing here deletes it.
        QGuiApplication::clipboard()->setMimeData(new QMimeData);
    } else {
        QGuiApplication::clipboard()->setText(text);
    }
}

}  // namespace

// Lets QTest columns and QFETCH hold `Source`; it has to sit outside the anonymous namespace's
// scope as a global declaration.
Q_DECLARE_METATYPE(Source)

class PasteGuardTest : public QObject {
    Q_OBJECT

  private slots:
    // Three rows, one per `Source` value, all expecting the text to stay "kept".
    void a_source_without_text_inserts_nothing_data() {
        QTest::addColumn<Source>("source");
        QTest::newRow("no source") << Source::none;
        QTest::newRow("a source without formats") << Source::without_formats;
        QTest::newRow("an image without text") << Source::image_only;
    }

    void a_source_without_text_inserts_nothing() {
        QFETCH(Source, source);
        // Keeps the source alive across both calls below; for `Source::none`, `get()` passes null.
        const std::unique_ptr<QMimeData> data = make_source(source);
        ProbedTextEdit edit;
        edit.setPlainText(QStringLiteral("kept"));
        // With the cursor at the end, any inserted text would follow "kept" and fail the
        // comparison.
        edit.moveCursor(QTextCursor::End);
        // The insert is still called after the refusal, as a drop path may do, and must leave the
        // text unchanged.
        QVERIFY(!edit.canInsertFromMimeData(data.get()));
        edit.insertFromMimeData(data.get());
        QCOMPARE(edit.toPlainText(), QStringLiteral("kept"));
    }

    void paste_keys_insert_the_clipboard_text_over_the_selection_data() {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("expected");
        const auto shift_insert = QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert);
        const auto control_v = QKeyCombination(Qt::ControlModifier, Qt::Key_V);
        // An empty clipboard must leave "length: 2 m" whole: the selected "2 m" is not deleted.
        QTest::newRow("Shift+Insert, empty clipboard")
            << shift_insert << QString() << "length: 2 m";
        QTest::newRow("Ctrl+V, empty clipboard") << control_v << QString() << "length: 2 m";
        QTest::newRow("Shift+Insert, text") << shift_insert << "1,5 m"
                                            << "length: 1,5 m";
        QTest::newRow("Ctrl+V, text") << control_v << "1,5 m"
                                      << "length: 1,5 m";
    }

    void paste_keys_insert_the_clipboard_text_over_the_selection() {
        QFETCH(QKeyCombination, key);
        QFETCH(QString, clipboard);
        QFETCH(QString, expected);
        PasteSafeTextEdit edit;
        edit.setPlainText(QStringLiteral("length: 2 m"));
        QTextCursor cursor = edit.textCursor();
        // Position 8 is just after "length: " (7 characters plus a space), so the selection runs
        // to the end and a paste of "1,5 m" gives "length: 1,5 m".
        cursor.setPosition(8);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);  // "2 m"
        edit.setTextCursor(cursor);
        fill_clipboard(clipboard);
        // Both Shift+Insert and Ctrl+V rows go through this same key path.
        QTest::keyClick(&edit, key.key(), key.keyboardModifiers());
        QCOMPARE(edit.toPlainText(), expected);
    }

    // The notes window, where the user keeps unsaved text: a paste from an empty clipboard leaves
    // the typed text and the window in place.
    void the_notes_text_survives_a_paste_from_an_empty_clipboard() {
        vantile::shared::ProgramState program;
        vantile::platform::MemoryClipboard clipboard;
        vantile::platform::RecordingWindowPlacement placement;
        vantile::test_support::RecordingWindows windows;
        // The model is built on recording and in-memory ports, so no real window placement or
        // windows are touched.
        vantile::notes::NotesModel model(program, clipboard, placement, windows);
        vantile::ui::Form3 form(model);
        form.show();
        // The note edit is looked up by its object name, so the form must keep the name "Note".
        auto* note = form.findChild<QPlainTextEdit*>(QStringLiteral("Note"));
        QTest::keyClicks(note, QStringLiteral("unsaved"));
        fill_clipboard(QString());
        // Both paste keys are sent one after the other, and neither may change "unsaved".
        QTest::keyClick(note, Qt::Key_Insert, Qt::ShiftModifier);
        QTest::keyClick(note, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(note->toPlainText(), QStringLiteral("unsaved"));
        // The window must stay shown after the pastes.
        QVERIFY(form.isVisible());
    }
};

// Registers the class as `paste_guard`, the name that selects it from the command line.
VANTILE_UI_SUITE(paste_guard, PasteGuardTest);

#include "paste_guard_test.moc"
