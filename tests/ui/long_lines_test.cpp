#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>
#include <optional>
#include <string>

#include "tests/test_files.h"
#include "tests/ui/notes_program.h"
#include "tests/ui/test_suites.h"
#include "ui/paste_safe_text_edit.h"
#include "ui/soft_splits.h"

namespace {

using vantile::test_support::load_file;
using vantile::test_support::NotesProgram;
using vantile::ui::kParagraphCharacters;
using vantile::ui::starts_at_soft_split;

// A line of about `bytes` bytes of words with accented letters, a letter followed by a combining
// accent and a character outside the Basic Multilingual Plane; each word begins with a letter of
// one UTF-16 unit, so that a split after a space comes before one. No comma or quote (loading
// reads those as data fields) and no space at its end (loading drops it).
std::string long_line(std::size_t bytes) {
    std::string line;
    for (int word = 0; line.size() < bytes; ++word) {
        line += "città" + std::to_string(word) + " xe\xCC\x81\xF0\x9F\x98\x80 ";
    }
    return line + "fine";
}

// The same characters without a space: nowhere to split but between two characters.
std::string long_word(std::size_t bytes) {
    std::string word;
    while (word.size() < bytes) word += "e\xCC\x81\xF0\x9F\x98\x80x";
    return word;
}

// The notes window shown, with `text` loaded from a file through the open dialog.
class LoadedNotes : public NotesProgram {
  public:
    explicit LoadedNotes(const std::string& text) : original(QString::fromStdString(text)) {
        note_entry()->trigger();
        vantile::test_support::write_file(directory.path() / "long.txt", text);
        load_file(*this, "long.txt");
    }

    // The soft splits of the document, as the document position of each one's paragraph end.
    std::vector<int> splits() const {
        std::vector<int> ends;
        for (QTextBlock block = note()->document()->firstBlock(); block.isValid();
             block = block.next()) {
            if (starts_at_soft_split(block)) ends.push_back(block.position() - 1);
        }
        return ends;
    }

    // The place in the loaded text of the split whose paragraph end is at `end`, found from the
    // characters around it (the numbered words make them unique), not from the positions the
    // window computes.
    qsizetype text_place_of(int end) const {
        const QTextBlock after = note()->document()->findBlock(end + 1);
        const QString before_text = after.previous().text().right(12);
        const qsizetype place = original.indexOf(before_text + after.text().left(12));
        return place < 0 ? place : place + before_text.size();
    }

    std::string saved() { return vantile::test_support::save_in_new_file(*this); }

    const QString original;
};

void place_caret(QPlainTextEdit* note, int position, int anchor = -1) {
    QTextCursor cursor = note->textCursor();
    cursor.setPosition(anchor < 0 ? position : anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    note->setTextCursor(cursor);
}

const std::string kTextAroundALongLine = "prima riga\n" + long_line(100000) + "\nultima riga\n";

}  // namespace

class LongLinesTest : public QObject {
    Q_OBJECT

  private slots:
    // A file with a line of 2 MB and one of 300 kB without a space is held in paragraphs of a few
    // thousand characters, none beginning inside a character, and saved as it was loaded (the
    // save adds its line end after the text).
    void a_file_with_long_lines_is_held_in_short_paragraphs_and_saved_as_loaded() {
        const std::string text = "prima riga\n" + long_line(std::size_t{2} << 20) + "\n" +
                                 long_word(300000) + "\nultima riga\n";
        LoadedNotes p(text);
        QVERIFY(p.splits().size() > 400);
        for (QTextBlock block = p.note()->document()->firstBlock(); block.isValid();
             block = block.next()) {
            QVERIFY(block.length() <= 2 * kParagraphCharacters);
            if (!starts_at_soft_split(block)) continue;
            const QChar first = block.text().at(0);
            QVERIFY2(!first.isLowSurrogate() && !first.isMark(),
                     qPrintable(QStringLiteral("a paragraph begins inside a character at %1")
                                    .arg(block.position())));
        }
        QVERIFY(p.note()->text() == p.original);
        QTest::keyClicks(p.note(), QStringLiteral("!"));  // the model takes the window's text
        QVERIFY(p.saved() == text + "!\n");
    }

    void keys_at_a_split_edit_the_text_as_without_it_data() {
        QTest::addColumn<bool>("caret_after_split");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("change_at");  // from the split's place in the text
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("a letter at the end of the paragraph before")
            << false << "X" << 0 << 0 << "x";
        QTest::newRow("a letter at the start of the paragraph after")
            << true << "X" << 0 << 0 << "x";
        QTest::newRow("Backspace after the split") << true << "Backspace" << -1 << 1 << "";
        QTest::newRow("Delete before the split") << false << "Del" << 0 << 1 << "";
        QTest::newRow("Right across the split, then a letter")
            << false << "Right, X" << 1 << 0 << "x";
        QTest::newRow("Left across the split, then a letter")
            << true << "Left, X" << -1 << 0 << "x";
        QTest::newRow("Shift+Right across the split selects one character")
            << false << "Shift+Right, X" << 0 << 1 << "x";
        QTest::newRow("Enter after the split") << true << "Return" << 0 << 0 << "\n";
    }

    // The caret just before or just after a soft split is one place of the text: what the keys
    // do there is what they do at that place of the line, in the window and in the saved file.
    void keys_at_a_split_edit_the_text_as_without_it() {
        QFETCH(bool, caret_after_split);
        QFETCH(QString, keys);
        QFETCH(int, change_at);
        QFETCH(int, removed);
        QFETCH(QString, inserted);
        LoadedNotes p(kTextAroundALongLine);
        const int split = p.splits().at(3);
        const qsizetype place = p.text_place_of(split);
        QVERIFY(place > 0);
        place_caret(p.note(), caret_after_split ? split + 1 : split);
        QTest::keySequence(p.note(), QKeySequence(keys));
        QString expected = p.original;
        expected.replace(place + change_at, removed, inserted);
        QVERIFY(p.note()->text() == expected);
        QVERIFY(p.saved() == expected.toStdString() + "\n");
    }

    void a_selection_across_a_split_copies_and_cuts_its_characters_data() {
        QTest::addColumn<QString>("entry");  // empty: the key
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("cut");
        QTest::newRow("Ctrl+C") << ""
                                << "Ctrl+C" << false;
        QTest::newRow("Ctrl+X") << ""
                                << "Ctrl+X" << true;
        QTest::newRow("copia of the notes menu") << "copia"
                                                 << "" << false;
        QTest::newRow("taglia of the notes menu") << "taglia"
                                                  << "" << true;
    }

    // Whichever way a selection across a split is copied or cut, the clipboard gets the
    // characters of the text, and a cut takes them alone from the text.
    void a_selection_across_a_split_copies_and_cuts_its_characters() {
        QFETCH(QString, entry);
        QFETCH(QString, keys);
        QFETCH(bool, cut);
        LoadedNotes p(kTextAroundALongLine);
        const int split = p.splits().at(0);
        const qsizetype place = p.text_place_of(split);
        place_caret(p.note(), split + 7, split - 5);
        const QString selected = p.original.mid(place - 5, 11);
        if (entry.isEmpty()) {
            QTest::keySequence(p.note(), QKeySequence(keys));
            QCOMPARE(QGuiApplication::clipboard()->text(), selected);
        } else {
            p.menu_entry(entry.toLatin1().constData())->trigger();
            QCOMPARE(p.clipboard.text(), std::optional<std::string>(selected.toStdString()));
        }
        QString expected = p.original;
        if (cut) expected.remove(place - 5, 11);
        QVERIFY(p.note()->text() == expected);
    }

    // Undo brings back a split removed with the text around it, and takes away a line end typed
    // next to one: the text is the loaded one again, and the split is still not in it.
    void undo_and_redo_around_a_split_keep_it_out_of_the_text() {
        LoadedNotes p(kTextAroundALongLine);
        const std::vector<int> splits = p.splits();
        const int split = splits.at(1);
        const qsizetype place = p.text_place_of(split);
        place_caret(p.note(), split + 5, split - 5);
        QTest::keyClick(p.note(), Qt::Key_Delete);
        QString removed = p.original;
        removed.remove(place - 5, 9);
        QVERIFY(p.note()->text() == removed);
        QTest::keySequence(p.note(), QKeySequence::Undo);
        QVERIFY(p.note()->text() == p.original);
        QVERIFY(p.splits() == splits);
        QTest::keySequence(p.note(), QKeySequence::Redo);
        QVERIFY(p.note()->text() == removed);
        QTest::keySequence(p.note(), QKeySequence::Undo);

        place_caret(p.note(), split + 1);
        QTest::keyClick(p.note(), Qt::Key_Return);
        QTest::keySequence(p.note(), QKeySequence::Undo);
        QVERIFY(p.note()->text() == p.original);
        QVERIFY(p.saved() == kTextAroundALongLine + "\n");
    }

    // A paragraph after a split emptied by the user takes the split's character format for
    // what is typed into it; a line end typed there is still a line end of the text.
    void enter_in_an_emptied_paragraph_after_a_split_is_a_line_end() {
        LoadedNotes p(kTextAroundALongLine);
        const int split = p.splits().at(0);
        const qsizetype place = p.text_place_of(split);
        const QTextBlock paragraph = p.note()->document()->findBlock(split + 1);
        const int length = paragraph.length() - 1;
        place_caret(p.note(), split + 1 + length, split + 1);
        QTest::keyClick(p.note(), Qt::Key_Delete);
        QTest::keyClicks(p.note(), QStringLiteral("y"));
        QTest::keyClick(p.note(), Qt::Key_Return);
        QTest::keyClicks(p.note(), QStringLiteral("z"));
        QString expected = p.original;
        expected.replace(place, length, QStringLiteral("y\nz"));
        QVERIFY(p.note()->text() == expected);
        QVERIFY(p.saved() == expected.toStdString() + "\n");
    }

    void a_pasted_long_line_is_split_and_undone_in_one_step_data() {
        QTest::addColumn<bool>("from_menu");
        QTest::newRow("Ctrl+V in the text area") << false;
        QTest::newRow("Incolla of the notes menu") << true;
    }

    // A line of 200 kB pasted between two short lines is held in paragraphs, makes the text area
    // wrap, and goes away again with one undo.
    void a_pasted_long_line_is_split_and_undone_in_one_step() {
        QFETCH(bool, from_menu);
        LoadedNotes p("prima\ndopo\n");
        place_caret(p.note(), 6);
        const std::string pasted = long_line(200000) + "\n";
        if (from_menu) {
            p.clipboard.set(pasted);
            p.menu_entry("incolla")->trigger();
        } else {
            QGuiApplication::clipboard()->setText(QString::fromStdString(pasted));
            QTest::keyClick(p.note(), Qt::Key_V, Qt::ControlModifier);
        }
        QVERIFY(p.splits().size() > 30);
        QCOMPARE(p.note()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(p.note()->text() == QString::fromStdString("prima\n" + pasted + "dopo\n"));
        QVERIFY(p.saved() == "prima\n" + pasted + "dopo\n\n");
        QTest::keySequence(p.note(), QKeySequence::Undo);
        QCOMPARE(p.note()->text(), QStringLiteral("prima\ndopo\n"));
        QVERIFY(p.splits().empty());
    }
};

VANTILE_UI_SUITE(long_lines, LongLinesTest);

#include "long_lines_test.moc"
