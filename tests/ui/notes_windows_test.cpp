#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "platform/ports.h"
#include "tests/test_files.h"
#include "tests/ui/notes_program.h"
#include "tests/ui/program_windows.h"
#include "tests/ui/test_suites.h"
#include "ui/notes_window.h"

namespace {

namespace fs = std::filesystem;
using vantile::test_support::child;
using vantile::test_support::click_file;
using vantile::test_support::contents_of;
using vantile::test_support::load_file;
using vantile::test_support::NotesProgram;
using vantile::test_support::on_next_modal;

}  // namespace

class NotesWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    // The notes window is made when first needed, so that a start builds no text editor; the
    // converter window closes as well before it exists.
    void notes_window_is_made_when_first_needed() {
        const auto notes_windows = [] {
            QList<QWidget*> found;
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->objectName() == QLatin1String("Form3")) found.append(window);
            }
            return found;
        };
        {
            NotesProgram p;
            QVERIFY(notes_windows().isEmpty());
            p.note_entry()->trigger();
            QCOMPARE(notes_windows(), QList<QWidget*>{p.form3()});
            QVERIFY(p.form3()->isVisible());
        }
        NotesProgram p;
        QVERIFY(p.form28->close());
        QVERIFY(notes_windows().isEmpty());
    }

    void note_entry_shows_the_window_beside_and_keeps_its_text() {
        NotesProgram p;
        p.note_entry()->trigger();
        QVERIFY(p.form3()->isVisible());
        QCOMPARE(p.form3()->pos(), p.form28->pos() + QPoint(313, 153));  // 4695 and 2295 twips
        QVERIFY(p.program.note_visibili);
        QTest::keyClicks(p.note(), QStringLiteral("kept"));
        p.note_entry()->trigger();
        QVERIFY(!p.form3()->isVisible());
        p.note_entry()->trigger();
        QVERIFY(p.form3()->isVisible());
        QCOMPARE(p.note()->toPlainText(), QStringLiteral("kept"));
    }

    // The text area fills the window under its menu bar from the first showing on, whatever
    // frame the window manager puts around it, and after the user resizes the window.
    void the_text_area_fills_the_window_under_its_menu_bar() {
        NotesProgram p;
        p.note_entry()->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(p.form3()));
        QCOMPARE(p.note()->geometry(), p.form3()->centralWidget()->rect());
        p.form3()->resize(p.form3()->size() + QSize(40, 30));
        QCOMPARE(p.note()->geometry(), p.form3()->centralWidget()->rect());
    }

    void the_close_box_discards_the_text_and_note_shows_the_window_again() {
        NotesProgram p;
        p.note_entry()->trigger();
        QTest::keyClicks(p.note(), QStringLiteral("gone"));
        on_next_modal([](QWidget* box) { child<QPushButton>(box, "discard")->click(); });
        p.form3()->close();
        QVERIFY(!p.program.note_visibili);
        p.note_entry()->trigger();
        QVERIFY(p.form3()->isVisible());
        QCOMPARE(p.note()->toPlainText(), QString());
        QVERIFY(!p.note()->document()->isUndoAvailable());
    }

    void copy_cut_and_paste_work_on_the_selection_of_the_text_area() {
        NotesProgram p;
        p.note_entry()->trigger();
        p.note()->insertPlainText(QStringLiteral("città è"));  // as the user types it
        QTextCursor cursor = p.note()->textCursor();
        cursor.setPosition(2);
        cursor.setPosition(5, QTextCursor::KeepAnchor);  // "ttà"
        p.note()->setTextCursor(cursor);
        p.menu_entry("taglia")->trigger();
        QCOMPARE(p.clipboard.text(), std::optional<std::string>("ttà"));
        QCOMPARE(p.note()->toPlainText(), QStringLiteral("ci è"));
        p.menu_entry("incolla")->trigger();
        QCOMPARE(p.note()->toPlainText(), QStringLiteral("città è"));
        QCOMPARE(p.note()->textCursor().position(), 5);
        p.note()->undo();
        QCOMPARE(p.note()->toPlainText(), QStringLiteral("ci è"));
    }

    void loading_a_file_adds_its_fields() {
        NotesProgram p;
        p.note_entry()->trigger();
        p.note()->insertPlainText(QStringLiteral("before\n"));
        QString label;
        on_next_modal([&](QWidget* dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("Form7"));
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Carica"));
            click_file(dialog, QStringLiteral("fields.txt"));
            label = child<QLabel>(dialog, "Label1")->text();
            child<QPushButton>(dialog, "carica")->click();
        });
        p.menu_entry("apri")->trigger();
        QCOMPARE(label, QString::fromStdString((p.directory.path() / "fields.txt").string()));
        QCOMPARE(p.note()->toPlainText(), QStringLiteral("before\nword\nquoted, text\n"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void a_double_click_on_a_file_loads_it() {
        NotesProgram p;
        p.note_entry()->trigger();
        on_next_modal(
            [](QWidget* dialog) { click_file(dialog, QStringLiteral("fields.txt"), true); });
        p.menu_entry("apri")->trigger();
        QCOMPARE(p.note()->toPlainText(), QStringLiteral("word\nquoted, text\n"));
    }

    // After a key the notes model gets the text from the window: a no-break space stays one,
    // where the plain text of Qt's document has a space.
    void a_no_break_space_stays_one_after_typing() {
        NotesProgram p;
        p.note_entry()->trigger();
        const std::string text =
            "prezzo:\xC2\xA0"
            "10\xC2\xA0\xE2\x82\xAC\n";
        vantile::test_support::write_file(p.directory.path() / "prezzo.txt", text);
        load_file(p, "prezzo.txt");
        QTest::keyClicks(p.note(), QStringLiteral("!"));
        QVERIFY(vantile::test_support::save_in_new_file(p) == text + "!\n");
    }

    // A file of several megabytes goes in by pieces, many lines to a paragraph of the document;
    // it still reads back, moves, copies and edits line by line as the file has it.
    void a_large_file_arrives_whole_and_edits_line_by_line() {
        NotesProgram p;
        p.note_entry()->trigger();
        std::string text;
        for (int line = 0; text.size() < (std::size_t{3} << 20); ++line) {
            text += "riga " + std::to_string(line) + " città\n";
        }
        vantile::test_support::write_file(p.directory.path() / "large.txt", text);
        load_file(p, "large.txt");
        QVERIFY(p.note()->toPlainText() == QString::fromStdString(text));

        QTextCursor cursor = p.note()->textCursor();
        cursor.setPosition(static_cast<int>(p.note()->toPlainText().indexOf("riga 10 città")) + 3);
        p.note()->setTextCursor(cursor);
        QTest::keyClick(p.note(), Qt::Key_End);
        QTest::keyClick(p.note(), Qt::Key_X);
        QTest::keyClick(p.note(), Qt::Key_Home);
        QTest::keyClick(p.note(), Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(p.note()->textCursor().selectedText(), QStringLiteral("riga 10 cittàx"));
        QTest::keyClick(p.note(), Qt::Key_Home);
        QTest::keyClick(p.note(), Qt::Key_Down, Qt::ShiftModifier);
        p.note()->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("riga 10 cittàx\n"));
        p.menu_entry("copia")->trigger();
        QCOMPARE(p.clipboard.text(), std::optional<std::string>("riga 10 cittàx\n"));

        const std::size_t line_10 = text.find("riga 10 città\n");
        text.insert(line_10 + std::string_view("riga 10 città").size(), "x");
        QVERIFY(p.note()->toPlainText() == QString::fromStdString(text));
    }

    // A line of a megabyte and more without a space: it is wrapped wherever the width ends (laid
    // out word by word it took minutes), and the paragraph where loading leaves the caret does not
    // hold it, so typing there does not lay the long line out again at every key.
    void a_long_line_without_spaces_loads_and_leaves_typing_light() {
        NotesProgram p;
        p.note_entry()->trigger();
        const std::string text = "short\n" + std::string(std::size_t{3} << 19, 'w') + "\nafter\n";
        vantile::test_support::write_file(p.directory.path() / "long.txt", text);
        load_file(p, "long.txt");
        QVERIFY(p.note()->text() == QString::fromStdString(text));
        QVERIFY(p.note()->textCursor().block().length() < 100);
        QTest::keyClicks(p.note(), QStringLiteral("typed"));
        QVERIFY(p.note()->text() == QString::fromStdString(text + "typed"));
    }

    void a_large_paste_arrives_whole_while_the_windows_answer_data() {
        QTest::addColumn<bool>("from_menu");
        QTest::newRow("Ctrl+V in the text area") << false;
        QTest::newRow("Incolla of the notes menu") << true;
    }

    // A paste of megabytes goes in by pieces: the event loop turns in between (a timer of the
    // window's thread fires, as requests for the clipboard are answered), a close request from
    // outside is refused until the text is in place, and the text arrives whole at the caret.
    void a_large_paste_arrives_whole_while_the_windows_answer() {
        QFETCH(bool, from_menu);
        NotesProgram p;
        p.note_entry()->trigger();
        p.note()->insertPlainText(QStringLiteral("prima\ndopo"));
        QTextCursor cursor = p.note()->textCursor();
        cursor.setPosition(6);
        p.note()->setTextCursor(cursor);
        std::string pasted;
        for (int line = 0; pasted.size() < (std::size_t{3} << 20); ++line) {
            pasted += "incollata " + std::to_string(line) + " città\n";
        }
        if (from_menu) {
            p.clipboard.set(pasted);
        } else {
            QGuiApplication::clipboard()->setText(QString::fromStdString(pasted));
        }

        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(0);
        QWindow* notes_window = p.form3()->windowHandle();
        QTimer::singleShot(0, [notes_window] { notes_window->close(); });
        if (from_menu) {
            p.menu_entry("incolla")->trigger();
        } else {
            QTest::keyClick(p.note(), Qt::Key_V, Qt::ControlModifier);
        }
        ticker.stop();

        QVERIFY(ticks > 1);
        QVERIFY(p.form3()->isVisible());
        QVERIFY(p.note()->toPlainText() == QString::fromStdString("prima\n" + pasted + "dopo"));
        QCOMPARE(p.note()->textCursor().position(),
                 static_cast<int>(QString::fromStdString("prima\n" + pasted).size()));
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // Work run beside the windows (reading and splitting a file) goes on a thread of its own
    // while the window's event loop turns: a timer of the window's thread fires before the work
    // ends. What the work throws comes back to the caller.
    void work_beside_the_windows_leaves_the_loop_turning_and_passes_on_failures() {
        NotesProgram p;
        std::atomic<bool> timer_fired = false;
        QTimer::singleShot(0, [&] { timer_fired = true; });
        std::thread::id worker;
        bool fired_during_work = false;
        p.notes->run_beside_windows([&] {
            worker = std::this_thread::get_id();
            for (int wait = 0; wait < 500 && !timer_fired; ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            fired_during_work = timer_fired;
        });
        QVERIFY(worker != std::this_thread::get_id());
        QVERIFY(fired_during_work);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, p.notes->run_beside_windows([] {
            throw std::runtime_error("disk gone");
        }));
    }

    // While work runs beside the windows, a request from outside to close a window (as the window
    // manager sends) is refused, so that the notes are not unloaded half-way through a load; once
    // the work is done, the same request closes the window.
    void a_close_request_during_work_beside_the_windows_is_refused() {
        NotesProgram p;
        p.note_entry()->trigger();
        QWindow* notes_window = p.form3()->windowHandle();
        std::atomic<bool> requested = false;
        QTimer::singleShot(0, [&] {
            notes_window->close();
            requested = true;
        });
        p.notes->run_beside_windows([&] {
            for (int wait = 0; wait < 500 && !requested; ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        QVERIFY(requested);
        QVERIFY(p.form3()->isVisible());
        notes_window->close();
        QVERIFY(!p.form3()->isVisible());
    }

    void carica_without_a_file_plays_the_error_sound_before_the_error_window() {
        NotesProgram p;
        p.note_entry()->trigger();
        QString error_text;
        on_next_modal([&](QWidget* dialog) {
            on_next_modal(
                [&](QWidget* error) {
                    QCOMPARE(error->objectName(), QStringLiteral("Form10"));
                    QCOMPARE(error->windowTitle(), QStringLiteral("Errore"));
                    QCOMPARE(error->palette().color(QPalette::Window), QColor(Qt::red));
                    error_text = child<QLabel>(error, "Label1")->text();
                    child<QPushButton>(error, "ok")->click();
                    QVERIFY(dialog->isVisible());  // the open dialog stays
                    child<QPushButton>(dialog, "annulla")->click();
                },
                dialog);
            child<QPushButton>(dialog, "carica")->click();
        });
        p.menu_entry("apri")->trigger();
        QCOMPARE(error_text, QStringLiteral("Impossibile aprire il File !"));
        QCOMPARE(p.sound.played, QStringList{QStringLiteral("ahi.wav sync")});
    }

    void saving_writes_the_text_and_asks_before_overwriting() {
        NotesProgram p;
        p.program.lingua = "en";
        p.note_entry()->trigger();
        QTest::keyClicks(p.note(), QStringLiteral("saved"));
        on_next_modal([](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Save"));
            click_file(dialog, QStringLiteral("fields.txt"));
            auto* name = child<QLineEdit>(dialog, "Text1");
            QCOMPARE(name->text(), QStringLiteral("fields.txt"));
            name->clear();
            QTest::keyClicks(name, QStringLiteral("report"));
            child<QPushButton>(dialog, "salva")->click();
        });
        p.menu_entry("salva")->trigger();
        QCOMPARE(contents_of(p.directory.path() / "report.txt"), std::string("saved\n"));

        QString question;
        on_next_modal([&](QWidget* dialog) {
            on_next_modal(
                [&](QWidget* box) {
                    auto* message = qobject_cast<QMessageBox*>(box);
                    QVERIFY(message != nullptr);
                    question = message->text();
                    QCOMPARE(message->windowTitle(), QStringLiteral("vantile"));
                    message->button(QMessageBox::No)->click();
                    QVERIFY(dialog->isVisible());
                    child<QPushButton>(dialog, "annulla")->click();
                },
                dialog);
            click_file(dialog, QStringLiteral("fields.txt"), true);
        });
        p.menu_entry("salva")->trigger();
        QCOMPARE(question, QStringLiteral("The file exists.\n Will yoy overwrite it?"));
        QCOMPARE(contents_of(p.directory.path() / "fields.txt"),
                 std::string("word, \"quoted, text\"\n"));
    }

    // The overwrite question's buttons read in the program's language, and every way of
    // answering it: only yes (its button or its access key) writes over the file.
    void the_overwrite_question_answers_in_the_program_language_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::addColumn<int>("yes_key");
        QTest::addColumn<QString>("answer");
        struct Language {
            const char* code;
            const char* yes;
            const char* no;
            int yes_key;
        };
        const Language kLanguages[] = {
            {"it", "&Sì", "&No", Qt::Key_S},
            {"en", "&Yes", "&No", Qt::Key_Y},
            {"de", "&Ja", "&Nein", Qt::Key_J},
        };
        for (const Language& language : kLanguages) {
            for (const char* answer :
                 {"yes button", "yes key", "no button", "no key", "Escape", "close box"}) {
                QTest::addRow("%s, %s", language.code, answer)
                    << QString::fromLatin1(language.code) << QString::fromUtf8(language.yes)
                    << QString::fromUtf8(language.no) << language.yes_key << answer;
            }
        }
    }
    void the_overwrite_question_answers_in_the_program_language() {
        QFETCH(QString, language);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        QFETCH(int, yes_key);
        QFETCH(QString, answer);
        NotesProgram p;
        p.program.lingua = language.toStdString();
        p.note_entry()->trigger();
        QTest::keyClicks(p.note(), QStringLiteral("new"));

        QStringList labels;
        on_next_modal([&](QWidget* dialog) {
            on_next_modal(
                [&](QWidget* box) {
                    auto* message = qobject_cast<QMessageBox*>(box);
                    QVERIFY(message != nullptr);
                    labels = {message->button(QMessageBox::Yes)->text(),
                              message->button(QMessageBox::No)->text()};
                    // A dialog left open by the answer is closed once the question is gone.
                    if (!answer.startsWith(QLatin1String("yes"))) {
                        on_next_modal(
                            [](QWidget* open) { child<QPushButton>(open, "annulla")->click(); },
                            box);
                    }
                    if (answer == QLatin1String("yes button")) {
                        message->button(QMessageBox::Yes)->click();
                    } else if (answer == QLatin1String("yes key")) {
                        QTest::keyClick(message, static_cast<Qt::Key>(yes_key));
                    } else if (answer == QLatin1String("no button")) {
                        message->button(QMessageBox::No)->click();
                    } else if (answer == QLatin1String("no key")) {
                        QTest::keyClick(message, Qt::Key_N);
                    } else if (answer == QLatin1String("Escape")) {
                        QTest::keyClick(message, Qt::Key_Escape);
                    } else {
                        message->close();
                    }
                },
                dialog);
            click_file(dialog, QStringLiteral("fields.txt"), true);
        });
        // A window that the answer should have closed is closed after a while, so that a key
        // that does nothing fails the test instead of leaving it waiting.
        QString left_open;
        QTimer guard;
        connect(&guard, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                left_open.append(modal->objectName() + QLatin1Char(' '));
                modal->close();
            }
        });
        guard.start(1500);
        p.menu_entry("salva")->trigger();

        QCOMPARE(left_open, QString());
        QCOMPARE(labels, (QStringList{yes, no}));
        const bool overwritten = answer.startsWith(QLatin1String("yes"));
        QCOMPARE(contents_of(p.directory.path() / "fields.txt"),
                 overwritten ? std::string("new\n") : std::string("word, \"quoted, text\"\n"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // The question before discarding answers to its buttons' access keys in each language.
    void the_discard_question_answers_to_its_access_keys_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("answer");
        struct Row {
            const char* language;
            Qt::Key key;
            const char* answer;
        };
        const Row kRows[] = {
            {"it", Qt::Key_S, "save"}, {"it", Qt::Key_N, "discard"}, {"it", Qt::Key_A, "back"},
            {"en", Qt::Key_S, "save"}, {"en", Qt::Key_D, "discard"}, {"en", Qt::Key_C, "back"},
            {"de", Qt::Key_S, "save"}, {"de", Qt::Key_N, "discard"}, {"de", Qt::Key_A, "back"},
        };
        for (const Row& row : kRows) {
            QTest::addRow("%s, %s", row.language, row.answer)
                << QString::fromLatin1(row.language) << static_cast<int>(row.key)
                << QString::fromLatin1(row.answer);
        }
    }
    void the_discard_question_answers_to_its_access_keys() {
        QFETCH(QString, language);
        QFETCH(int, key);
        QFETCH(QString, answer);
        NotesProgram p;
        p.program.lingua = language.toStdString();
        p.note_entry()->trigger();
        QTest::keyClicks(p.note(), QStringLiteral("unsaved"));

        QString clicked;
        QString next_window;
        on_next_modal([&](QWidget* box) {
            connect(qobject_cast<QMessageBox*>(box), &QMessageBox::buttonClicked,
                    [&](QAbstractButton* button) { clicked = button->objectName(); });
            // The save dialog that saving opens is noted and left without saving.
            if (answer == QLatin1String("save")) {
                on_next_modal(
                    [&](QWidget* dialog) {
                        next_window = dialog->objectName();
                        child<QPushButton>(dialog, "annulla")->click();
                    },
                    box);
            }
            QTest::keyClick(box, static_cast<Qt::Key>(key));
        });
        QTimer guard;
        connect(&guard, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        guard.start(1500);
        p.form3()->close();

        QCOMPARE(clicked, answer);
        QCOMPARE(next_window,
                 answer == QLatin1String("save") ? QStringLiteral("Form8") : QString());
        QCOMPARE(p.form3()->isVisible(), answer != QLatin1String("discard"));
    }

    // The four ways out (the notes window's close box; Escape, esci and the close box of the main
    // window, which end the program) with no text, with saved text, and with unsaved text and
    // each answer to the question.
    void leaving_with_unsaved_notes_asks_first_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("notes");  // "empty", "saved", or the answer to the question
        for (const char* way : {"notes close box", "Escape", "esci", "main close box"}) {
            for (const char* notes : {"empty", "saved", "discard", "back", "save"}) {
                QTest::addRow("%s, %s", way, notes) << way << notes;
            }
        }
    }
    void leaving_with_unsaved_notes_asks_first() {
        QFETCH(QString, way);
        QFETCH(QString, notes);
        NotesProgram p;
        p.program.lingua = "en";
        p.note_entry()->trigger();
        if (notes != QLatin1String("empty")) QTest::keyClicks(p.note(), QStringLiteral("notes"));
        const auto save_as = [](const char* name) {
            return [name](QWidget* dialog) {
                // Choosing a file of the temporary directory puts the dialog in that folder.
                click_file(dialog, QStringLiteral("fields.txt"));
                auto* text = child<QLineEdit>(dialog, "Text1");
                text->clear();
                QTest::keyClicks(text, QString::fromLatin1(name));
                child<QPushButton>(dialog, "salva")->click();
            };
        };
        if (notes == QLatin1String("saved")) {
            on_next_modal(save_as("first"));
            p.menu_entry("salva")->trigger();
            QCOMPARE(QString::fromStdString(contents_of(p.directory.path() / "first.txt")),
                     QStringLiteral("notes\n"));
        }

        const bool asks = notes != QLatin1String("empty") && notes != QLatin1String("saved");
        QString asked;
        if (asks) {
            on_next_modal([&](QWidget* box) {
                asked = qobject_cast<QMessageBox*>(box)->text();
                if (notes == QLatin1String("save")) on_next_modal(save_as("kept"), box);
                child<QPushButton>(box, notes.toLatin1().constData())->click();
            });
        }
        // A question that should not come is answered with Escape (back) after a while.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                asked = QStringLiteral("unexpected: ") + modal->objectName();
                modal->close();
            }
        });
        guard.start(2000);

        const bool main_window = way != QLatin1String("notes close box");
        QWidget* calcola = child<QWidget>(p.form28.get(), "calcola");
        if (way == QLatin1String("notes close box")) {
            p.form3()->close();
        } else if (way == QLatin1String("Escape")) {
            QTest::keyClick(calcola, Qt::Key_Escape);
        } else if (way == QLatin1String("esci")) {
            QTest::mouseClick(child<QWidget>(p.form28.get(), "esci"), Qt::LeftButton);
        } else {
            p.form28->close();
        }

        QCOMPARE(asked, asks ? QStringLiteral("The notes hold text that has not been saved.\n"
                                              "Save it before closing?")
                             : QString());
        const bool left = notes != QLatin1String("back");
        QCOMPARE(p.form28->isVisible(), !(main_window && left));
        QCOMPARE(p.form3()->isVisible(), !left);
        if (notes == QLatin1String("save")) {
            QCOMPARE(QString::fromStdString(contents_of(p.directory.path() / "kept.txt")),
                     QStringLiteral("notes\n"));
        }
        if (!left) {
            QCOMPARE(p.note()->toPlainText(), QStringLiteral("notes"));
            // The main window goes on as before: keys reach the converter again.
            QVERIFY(!p.model.closed());
            QTest::keyClick(calcola, Qt::Key_7);
            QVERIFY(QString::fromStdString(p.model.num_da()).startsWith(QLatin1Char('7')));
        } else if (!main_window) {
            QVERIFY(p.form28->isVisible());
            p.note_entry()->trigger();
            QCOMPARE(p.note()->toPlainText(), QString());
        }
    }
};

VANTILE_UI_SUITE(notes_windows, NotesWindowsTest);

#include "notes_windows_test.moc"
