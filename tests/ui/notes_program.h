#pragma once

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <string>
#include <string_view>

#include "platform/ports.h"
#include "tests/test_files.h"
#include "tests/ui/program_windows.h"
#include "ui/notes_window.h"
#include "ui/paste_safe_text_edit.h"

// The program's windows for the tests of the notes window: the notes on a folder of their own, the
// dialogs' lists operated by mouse, a file loaded through the open dialog.
namespace vantile::test_support {

// Records each sound with whether the file error window was on the screen when it started.
class WatchingSound : public platform::Sound {
  public:
    void play(std::string_view file_name, platform::PlayMode mode) override {
        bool error_window_shown = false;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("Form10") && window->isVisible()) {
                error_window_shown = true;
            }
        }
        played.append(
            QString::fromUtf8(file_name.data(), static_cast<qsizetype>(file_name.size())) +
            (mode == platform::PlayMode::synchronous ? " sync" : "") +
            (error_window_shown ? " while Form10 shown" : ""));
    }
    void beep() override { played.append(QStringLiteral("beep")); }

    QStringList played;
};

// The converter window and the notes windows on in-memory ports, with the dialogs starting in a
// temporary directory that holds one text file.
class NotesProgram : public ProgramWindows<WatchingSound> {
  public:
    NotesProgram() {
        files.current = directory.path().string();
        write_file(directory.path() / "fields.txt", "word, \"quoted, text\"\n");
    }

    QAction* note_entry() const { return form28->findChild<QAction*>(QStringLiteral("note")); }
    ui::Form3* form3() const { return notes->form3(); }
    ui::PasteSafeTextEdit* note() const {
        return dynamic_cast<ui::PasteSafeTextEdit*>(
            form3()->findChild<QPlainTextEdit*>(QStringLiteral("Note")));
    }
    QAction* menu_entry(const char* name) const {
        return form3()->findChild<QAction*>(QString::fromLatin1(name));
    }

    TemporaryDirectory directory;
};

template <class W>
W* child(QWidget* window, const char* name) {
    return window->findChild<W*>(QString::fromLatin1(name));
}

inline void click_file(QWidget* dialog, const QString& name, bool twice = false) {
    auto* list = child<QListWidget>(dialog, "File1");
    const auto items = list->findItems(name, Qt::MatchExactly);
    if (items.isEmpty()) return;
    const QRect place = list->visualItemRect(items.front());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    if (twice) QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

// Loads `name` of the test's folder through the open dialog; the dialog is checked to have
// left the screen before any of the text went in.
inline void load_file(NotesProgram& p, const char* name) {
    bool dialog_shown_with_text = false;
    on_next_modal([&](QWidget* dialog) {
        QObject::connect(p.note(), &QPlainTextEdit::textChanged, dialog,
                         [&, dialog] { dialog_shown_with_text |= dialog->isVisible(); });
        click_file(dialog, QString::fromLatin1(name));
        child<QPushButton>(dialog, "carica")->click();
    });
    p.menu_entry("apri")->trigger();
    QVERIFY(!dialog_shown_with_text);
}

// Saves the notes through the save dialog in a file of the test's folder that was not there;
// returns the bytes written.
inline std::string save_in_new_file(NotesProgram& p) {
    static int saves = 0;
    const QString name = QStringLiteral("saved%1").arg(++saves);
    on_next_modal([name](QWidget* dialog) {
        auto* field = child<QLineEdit>(dialog, "Text1");
        field->clear();
        QTest::keyClicks(field, name);
        child<QPushButton>(dialog, "salva")->click();
    });
    p.menu_entry("salva")->trigger();
    return contents_of(p.directory.path() / (name.toStdString() + ".txt"));
}

}  // namespace vantile::test_support
