// The notes window under load, through the real widgets on the offscreen platform: a 50 MB file
// of short lines loaded through the open dialog, from the click on `carica` until the busy cursor
// ends (and until the dialog is hidden), beside the time `cat` takes to read the same file; and
// after a 2 MB line without a line
// break or a comma has been loaded, the time one typed key takes and the share of a core the idle
// program uses.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/memory_ports.h"
#include "platform/qt/qt_note_files.h"
#include "shared/program_state.h"
#include "ui/notes_window.h"
#include "ui/qt_notes_windows.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double processor_seconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// A folder of its own, the program's current directory, holding the two files measured.
class Files {
  public:
    static constexpr std::size_t kShortLinesBytes = std::size_t{50} << 20;
    static constexpr std::size_t kLongLineBytes = std::size_t{2} << 20;

    Files() {
        char name[] = "/tmp/notes_window_bench_XXXXXX";
        folder_ = ::mkdtemp(name);
        fs::current_path(folder_);
        std::string text;
        for (int line = 0; text.size() < kShortLinesBytes; ++line) {
            text += "note line " + std::to_string(line) + " città\n";
        }
        std::ofstream("short_lines.txt", std::ios::binary) << text;
        text.clear();
        while (text.size() < kLongLineBytes) text += "parola senza virgola ";
        std::ofstream("long_line.txt", std::ios::binary) << text << '\n';
    }
    ~Files() {
        fs::current_path("/");
        fs::remove_all(folder_);
    }
    const fs::path& folder() const { return folder_; }

  private:
    fs::path folder_;
};

Files& files() {
    static Files files;
    return files;
}

// Notes the moment the watched widget is hidden.
class HideClock : public QObject {
  public:
    Clock::time_point hidden;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) hidden = Clock::now();
        return QObject::eventFilter(watched, event);
    }
};

// The notes window with its dialogs on in-memory ports and the disk, shown.
class NotesWindow {
  public:
    NotesWindow() {
        program.lingua = "it";
        notes.form3()->show();
        QApplication::processEvents();
    }

    QPlainTextEdit* note() { return notes.form3()->findChild<QPlainTextEdit*>("Note"); }

    // Loads a file of the folder through the open dialog; returns the seconds from the click on
    // carica until the busy cursor has gone, which happens once the text is in place.
    double load(const QString& name) {
        HideClock dialog_clock;
        std::function<void()> operate;
        operate = [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr) {
                QTimer::singleShot(5, operate);
                return;
            }
            auto* list = dialog->findChild<QListWidget*>("File1");
            const auto items = list->findItems(name, Qt::MatchExactly);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(items.front()).center());
            dialog->installEventFilter(&dialog_clock);
            clicked = Clock::now();
            dialog->findChild<QPushButton*>("carica")->click();
        };
        QTimer::singleShot(0, operate);
        notes.form3()->findChild<QAction*>("apri")->trigger();
        while (QApplication::overrideCursor() != nullptr) QApplication::processEvents();
        dialog_seconds = std::chrono::duration<double>(dialog_clock.hidden - clicked).count();
        return seconds_since(clicked);
    }

    // The lines of the text in the window.
    double lines() { return static_cast<double>(note()->toPlainText().count(QChar(u'\n'))); }

    double dialog_seconds = 0;
    Clock::time_point clicked;

    vantile::shared::ProgramState program;
    vantile::platform::MemoryClipboard clipboard;
    vantile::platform::RecordingSound sound;
    vantile::platform::RecordingWindowPlacement placement;
    // Only loads are measured; the settings folder, where they look for backups, holds none.
    vantile::platform::QtNoteFiles disk{fs::temp_directory_path().string()};
    QWidget main_window;
    vantile::ui::QtNotesWindows notes{program, clipboard, sound, placement, disk, &main_window};
};

void BM_LoadShortLinesIntoTheNotesWindow(benchmark::State& state) {
    files();
    for (auto _ : state) {
        NotesWindow window;
        state.SetIterationTime(window.load(QStringLiteral("short_lines.txt")));
        state.counters["dialog_gone_ms"] = window.dialog_seconds * 1e3;
        state.counters["lines"] = window.lines();
    }
}

void BM_CatTheSameFile(benchmark::State& state) {
    const std::string command =
        "cat '" + (files().folder() / "short_lines.txt").string() + "' >/dev/null";
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        if (std::system(command.c_str()) != 0) state.SkipWithError("cat failed");
        state.SetIterationTime(seconds_since(start));
    }
}

// The notes window active with the caret blinking in the text area: where loading left it (after
// the long line) or, with argument 1, inside the long line, as after a click into it.
void focus_after_long_line(NotesWindow& window, bool caret_in_line) {
    window.load(QStringLiteral("long_line.txt"));
    window.notes.form3()->activateWindow();
    window.note()->setFocus();
    if (caret_in_line) window.note()->moveCursor(QTextCursor::Start);
    QApplication::processEvents();
}

void BM_KeyAfterALongLine(benchmark::State& state) {
    files();
    NotesWindow window;
    focus_after_long_line(window, state.range(0) != 0);
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        QTest::keyClick(window.note(), Qt::Key_X);
        QApplication::processEvents();  // the repaint the key asks for
        state.SetIterationTime(seconds_since(start));
    }
}

void BM_IdleAfterALongLine(benchmark::State& state) {
    files();
    NotesWindow window;
    focus_after_long_line(window, state.range(0) != 0);
    for (auto _ : state) {
        const double before = processor_seconds();
        const Clock::time_point start = Clock::now();
        QEventLoop idle;
        QTimer::singleShot(2000, &idle, &QEventLoop::quit);
        idle.exec();
        state.SetIterationTime(seconds_since(start));
        state.counters["core_share"] = (processor_seconds() - before) / seconds_since(start);
    }
}

}  // namespace

BENCHMARK(BM_LoadShortLinesIntoTheNotesWindow)
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatTheSameFile)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyAfterALongLine)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleAfterALongLine)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
