#include <gtest/gtest.h>
#include <windows.h>
// commctrl.h needs the types of windows.h.
#include <commctrl.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/memory_converter.h"
#include "core/twips.h"
#include "notes/error_window_model.h"
#include "notes/open_dialog_model.h"
#include "notes/save_dialog_model.h"
#include "notes/text_pieces.h"
#include "platform/memory_ports.h"
#include "platform/windows/system_names.h"
#include "platform/windows/windows_note_files.h"
#include "tests/test_files.h"
#include "tests/win/modal_user.h"
#include "win/converter_window.h"
#include "win/edit_text.h"
#include "win/error_window.h"
#include "win/open_dialog.h"
#include "win/questions.h"
#include "win/save_dialog.h"
#include "win/win32_notes_windows.h"

// The notes window and its dialogs as the converter's `note` entry opens them, on the disk under
// Wine, with a user who clicks and types in the modal windows.
namespace vantile::win {
namespace {

namespace fs = std::filesystem;
using test_support::contents_of;
using test_support::ModalUser;
using test_support::write_file;

constexpr const wchar_t* kQuestionClass = L"#32770";
constexpr std::string_view kFields = "word, \"quoted, text\"\r\n";

std::string text_of(const fs::path& path) {
    return platform::windows::utf8_name(path.wstring());
}

RECT client_rect_of(HWND control, HWND window) {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Sent as the control sends it.
void notify(HWND dialog, int id, int code) {
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, code),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// A click on a file of the file list; with `twice`, the double-click after it.
void click_file(HWND dialog, const std::wstring& name, bool twice = false) {
    HWND list = GetDlgItem(dialog, FileDialogWindow::kFile1);
    const auto row = SendMessageW(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                  reinterpret_cast<LPARAM>(name.c_str()));
    ASSERT_NE(row, LB_ERR) << platform::windows::utf8_name(name);
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    notify(dialog, FileDialogWindow::kFile1, LBN_SELCHANGE);
    if (twice) notify(dialog, FileDialogWindow::kFile1, LBN_DBLCLK);
}

// Types a file name into the save dialog's Text1.
void type_name(HWND dialog, const std::wstring& name) {
    SetWindowTextW(GetDlgItem(dialog, SaveDialog::kText1Id), name.c_str());
}

// The converter window on memory ports with the notes beside it, in a fresh folder that is the
// program's current directory and holds a file of data fields.
class NotesWindowsTest : public ::testing::Test {
  protected:
    NotesWindowsTest() {
        write_file(directory.path() / "fields.txt", kFields);
        GetCurrentDirectoryW(MAX_PATH, previous_directory);
        SetCurrentDirectoryW(directory.path().c_str());
        window.attach_notes(notes);
    }
    ~NotesWindowsTest() override { SetCurrentDirectoryW(previous_directory); }

    void SetUp() override {
        ASSERT_TRUE(IsWindow(window.handle())) << "no window: is there a display?";
        // The converter window of an earlier test asked the program to end as it closed; the
        // request would end each modal window at once.
        MSG quit{};
        while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }
    void TearDown() override {
        EXPECT_TRUE(user.missed.empty()) << "a window that never came: " << names(user.missed);
        EXPECT_TRUE(user.left_open.empty()) << "left open: " << names(user.left_open);
    }

    static std::string names(const std::vector<std::wstring>& classes) {
        std::string text;
        for (const std::wstring& name : classes) text += platform::windows::utf8_name(name) + ' ';
        return text;
    }

    void choose_note_entry() {
        const int id = ConverterWindow::kFirstCommandId +
                       static_cast<int>(core::index_of(core::ControlId::note));
        SendMessageW(window.handle(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
    }
    HWND form3() { return notes.form3().handle(); }
    HWND note() { return notes.form3().note(); }
    // Typed at the caret, as the keyboard types.
    void type(const std::wstring& text) {
        SendMessageW(note(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
    }
    void choose_menu_entry(int id) { SendMessageW(form3(), WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    std::wstring shown_note() { return window_text(note()); }
    int pixels(int twips) const { return core::twips_to_pixels(twips, window.dpi()); }

    // Saves the notes through the save dialog under `name` in the fresh folder.
    void save_as(const std::wstring& name) {
        user.then(SaveDialog::kClassName, [name](HWND dialog) {
            type_name(dialog, name);
            notify(dialog, SaveDialog::kSalvaId, BN_CLICKED);
        });
        choose_menu_entry(NotesWindow::kSalva);
    }

    test_support::TemporaryDirectory directory;
    test_support::TemporaryDirectory settings;
    wchar_t previous_directory[MAX_PATH]{};
    core::MemoryConverter converter;
    platform::RecordingWindowPlacement placement;
    platform::WindowsNoteFiles files{text_of(settings.path())};
    ConverterWindow window{converter.model, GetModuleHandleW(nullptr)};
    Win32NotesWindows notes{
        converter.program, converter.clipboard,      converter.sound, placement, files,
        window.handle(),   GetModuleHandleW(nullptr)};
    ModalUser user;
};

TEST_F(NotesWindowsTest, TheNoteEntryShowsTheWindowBesideTheConverterAndKeepsItsText) {
    choose_note_entry();
    ASSERT_TRUE(IsWindowVisible(form3()));
    RECT main{};
    RECT beside{};
    GetWindowRect(window.handle(), &main);
    GetWindowRect(form3(), &beside);
    EXPECT_EQ(beside.left - main.left, pixels(4695));
    EXPECT_EQ(beside.top - main.top, pixels(2295));
    type(L"kept");
    choose_note_entry();
    EXPECT_FALSE(IsWindowVisible(form3()));
    choose_note_entry();
    EXPECT_TRUE(IsWindowVisible(form3()));
    EXPECT_EQ(shown_note(), L"kept");
}

// The window's inside (menu bar included) has the design's size, and the text area fills what
// the menu bar leaves, at the first showing and after the window is made larger.
TEST_F(NotesWindowsTest, TheTextAreaFillsTheWindowUnderItsMenuBar) {
    choose_note_entry();
    const auto expect_filled = [this](const char* when) {
        RECT client{};
        GetClientRect(form3(), &client);
        const RECT area = client_rect_of(note(), form3());
        EXPECT_EQ(area.left, 0) << when;
        EXPECT_EQ(area.top, 0) << when;
        EXPECT_EQ(area.right, client.right) << when;
        EXPECT_EQ(area.bottom, client.bottom) << when;
    };
    expect_filled("first showing");
    RECT client{};
    GetClientRect(form3(), &client);
    const int menu_bar = GetSystemMetricsForDpi(SM_CYMENU, static_cast<UINT>(window.dpi()));
    EXPECT_EQ(client.right, pixels(notes::NotesModel::kDesignRect.width));
    EXPECT_NEAR(client.bottom + menu_bar, pixels(notes::NotesModel::kDesignRect.height), 1);
    RECT outer{};
    GetWindowRect(form3(), &outer);
    SetWindowPos(form3(), nullptr, 0, 0, outer.right - outer.left + 50,
                 outer.bottom - outer.top + 30, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    expect_filled("made larger");
}

struct Placed {
    int id;
    shared::Rect rect;
};

TEST_F(NotesWindowsTest, DialogControlsStandAtTheirDesignRectangles) {
    using Open = notes::OpenDialogModel;
    using Save = notes::SaveDialogModel;
    using Error = notes::ErrorWindowModel;
    using Lists = FileDialogWindow;
    const std::vector<Placed> form7 = {
        {Lists::kDrive1, Open::kDrive1Rect},        {Lists::kDir1, Open::kDir1Rect},
        {Lists::kFile1, Open::kFile1Rect},          {Lists::kLabel1, Open::kLabel1Rect},
        {OpenDialog::kCaricaId, Open::kCaricaRect}, {Lists::kAnnulla, Open::kAnnullaRect}};
    const std::vector<Placed> form8 = {
        {SaveDialog::kText1Id, Save::kText1Rect}, {Lists::kLabel1, Save::kLabel1Rect},
        {Lists::kDir1, Save::kDir1Rect},          {Lists::kDrive1, Save::kDrive1Rect},
        {Lists::kFile1, Save::kFile1Rect},        {SaveDialog::kSalvaId, Save::kSalvaRect},
        {Lists::kAnnulla, Save::kAnnullaRect}};
    const std::vector<Placed> form10 = {{ErrorWindow::kLabelId, Error::kLabelRect},
                                        {IDOK, Error::kOkRect}};
    const auto expect_placed = [this](HWND dialog, const shared::Rect& window_rect,
                                      const std::vector<Placed>& controls, const char* name) {
        RECT client{};
        GetClientRect(dialog, &client);
        EXPECT_EQ(client.right, pixels(window_rect.width)) << name;
        EXPECT_EQ(client.bottom, pixels(window_rect.height)) << name;
        for (const Placed& placed : controls) {
            const RECT rect = client_rect_of(GetDlgItem(dialog, placed.id), dialog);
            const RECT expected{pixels(placed.rect.left), pixels(placed.rect.top),
                                pixels(placed.rect.left) + pixels(placed.rect.width),
                                pixels(placed.rect.top) + pixels(placed.rect.height)};
            EXPECT_TRUE(EqualRect(&rect, &expected))
                << name << " control " << placed.id << ": " << rect.left << ',' << rect.top << ','
                << rect.right << ',' << rect.bottom << " instead of " << expected.left << ','
                << expected.top << ',' << expected.right << ',' << expected.bottom;
        }
    };
    choose_note_entry();
    user.then(OpenDialog::kClassName, [&](HWND dialog) {
        expect_placed(dialog, Open::kWindowRect, form7, "Form7");
        // carica before any file was clicked: the file error window.
        notify(dialog, OpenDialog::kCaricaId, BN_CLICKED);
    });
    user.then(ErrorWindow::kClassName, [&](HWND error) {
        expect_placed(error, Error::kWindowRect, form10, "Form10");
        notify(error, IDOK, BN_CLICKED);
    });
    user.then(OpenDialog::kClassName,
              [](HWND dialog) { notify(dialog, Lists::kAnnulla, BN_CLICKED); });
    choose_menu_entry(NotesWindow::kApri);
    EXPECT_EQ(converter.sound.played, std::vector<std::string>{"ahi.wav sync"});

    user.then(SaveDialog::kClassName, [&](HWND dialog) {
        expect_placed(dialog, Save::kWindowRect, form8, "Form8");
        notify(dialog, Lists::kAnnulla, BN_CLICKED);
    });
    choose_menu_entry(NotesWindow::kSalva);
}

// What the user types, line breaks and letters beyond ASCII included, is saved as UTF-8 with the
// CR LF of Windows and one more line break at the end; loading it back adds its lines.
TEST_F(NotesWindowsTest, SavingWritesTheTextWithCrLfAndLoadingShowsItAgain) {
    choose_note_entry();
    type(L"prima riga\r\nseconda \u00E8 \u20AC");
    save_as(L"report");
    EXPECT_EQ(contents_of(directory.path() / "report.txt"),
              "prima riga\r\nseconda \xC3\xA8 \xE2\x82\xAC\r\n");

    SendMessageW(form3(), WM_CLOSE, 0, 0);
    choose_note_entry();
    ASSERT_EQ(shown_note(), L"");
    std::wstring label;
    user.then(OpenDialog::kClassName, [&](HWND dialog) {
        click_file(dialog, L"report.txt");
        label = window_text(GetDlgItem(dialog, FileDialogWindow::kLabel1));
        notify(dialog, OpenDialog::kCaricaId, BN_CLICKED);
    });
    choose_menu_entry(NotesWindow::kApri);
    EXPECT_EQ(label, (directory.path() / "report.txt").wstring());
    EXPECT_EQ(shown_note(), L"prima riga\r\nseconda \u00E8 \u20AC\r\n");
}

TEST_F(NotesWindowsTest, LoadingAFileAddsItsDataFieldsLineByLine) {
    choose_note_entry();
    type(L"before\r\n");
    user.then(OpenDialog::kClassName, [](HWND dialog) { click_file(dialog, L"fields.txt", true); });
    choose_menu_entry(NotesWindow::kApri);
    EXPECT_EQ(shown_note(), L"before\r\nword\r\nquoted, text\r\n");
    EXPECT_EQ(notes.model().text(), "before\nword\nquoted, text\n");
}

// What reaches a text area while a text goes in: R for a piece put in that ends at a line end, r
// for one that does not, P for a painting. Repeated paintings count once, and those before the
// first piece not at all.
class PiecesSeen {
  public:
    explicit PiecesSeen(HWND note) : note_(note) {
        SetWindowSubclass(note_, record, 0, reinterpret_cast<DWORD_PTR>(this));
    }
    ~PiecesSeen() { RemoveWindowSubclass(note_, record, 0); }
    PiecesSeen(const PiecesSeen&) = delete;
    PiecesSeen& operator=(const PiecesSeen&) = delete;
    const std::string& seen() const { return seen_; }

  private:
    static LRESULT CALLBACK record(HWND note, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                   DWORD_PTR self) {
        std::string& seen = reinterpret_cast<PiecesSeen*>(self)->seen_;
        if (message == EM_REPLACESEL) {
            const std::wstring_view piece(reinterpret_cast<const wchar_t*>(l));
            seen += piece.ends_with(L"\r\n") ? 'R' : 'r';
        } else if (message == WM_PAINT && !seen.empty() && seen.back() != 'P') {
            seen += 'P';
        }
        return DefSubclassProc(note, message, w, l);
    }
    HWND note_;
    std::string seen_;
};

// Pasted with the menu's incolla or the text area's own paste key, or loaded from a file, a text
// larger than a piece goes into the text area in pieces ending at line ends, the text area drawn
// after each, and all of it arrives.
TEST_F(NotesWindowsTest, ALargeTextGoesInByPiecesWithTheTextAreaDrawnBetween) {
    std::string large;
    for (int line = 0; large.size() < notes::kPieceBytes + 1000; ++line) {
        large += "riga " + std::to_string(line) + " \xC3\xA8 abcdefghijklmnopqrstuvwxyz\n";
    }
    write_file(directory.path() / "large.txt", large);
    const std::wstring expected = edit_text(large);
    struct Way {
        const char* name;
        std::function<void()> put_in;
    };
    const Way ways[] = {
        {"incolla", [this] { choose_menu_entry(NotesWindow::kIncolla); }},
        {"the paste key", [this] { SendMessageW(note(), WM_PASTE, 0, 0); }},
        {"apri",
         [this] {
             user.then(OpenDialog::kClassName,
                       [](HWND dialog) { click_file(dialog, L"large.txt", true); });
             choose_menu_entry(NotesWindow::kApri);
         }},
    };
    converter.clipboard.set_text(large);
    choose_note_entry();
    for (const Way& way : ways) {
        // Emptied as the user empties it, which the model hears of.
        SendMessageW(note(), EM_SETSEL, 0, -1);
        type(L"");
        const PiecesSeen pieces(note());
        way.put_in();
        EXPECT_EQ(pieces.seen(), "RPRP") << way.name;
        EXPECT_TRUE(shown_note() == expected) << way.name;
        EXPECT_TRUE(notes.model().text() == large) << way.name;
    }
}

TEST_F(NotesWindowsTest, AnEmptyNameShowsTheFileErrorWindowAndTheDialogStays) {
    choose_note_entry();
    type(L"text");
    bool dialog_stayed = false;
    user.then(SaveDialog::kClassName, [](HWND dialog) {
        type_name(dialog, L"");
        notify(dialog, SaveDialog::kSalvaId, BN_CLICKED);
    });
    user.then(ErrorWindow::kClassName, [](HWND error) { notify(error, IDOK, BN_CLICKED); });
    user.then(SaveDialog::kClassName, [&](HWND dialog) {
        dialog_stayed = true;
        notify(dialog, FileDialogWindow::kAnnulla, BN_CLICKED);
    });
    choose_menu_entry(NotesWindow::kSalva);
    EXPECT_TRUE(dialog_stayed);
    EXPECT_TRUE(notes.model().unsaved());
}

// A question's button, found by the answer's id.
std::wstring button_label(HWND question, int id) {
    return window_text(GetDlgItem(question, id));
}

enum class Answer { first_button, second_button, escape, close_box };

void answer(HWND question, Answer answer) {
    switch (answer) {
        case Answer::first_button:
            SendMessageW(GetDlgItem(question, kYesId), BM_CLICK, 0, 0);
            break;
        case Answer::second_button:
            // The yes/no question's No and the discard question's discard.
            SendMessageW(
                GetDlgItem(question,
                           GetDlgItem(question, kDiscardId) != nullptr ? kDiscardId : kNoId),
                BM_CLICK, 0, 0);
            break;
        case Answer::escape: {
            // To the control that has the focus, as the keyboard sends it.
            HWND focus = GetFocus();
            if (focus == nullptr || GetAncestor(focus, GA_ROOT) != question) focus = question;
            PostMessageW(focus, WM_KEYDOWN, VK_ESCAPE, 0);
            break;
        }
        case Answer::close_box:
            PostMessageW(question, WM_CLOSE, 0, 0);
            break;
    }
}

struct Language {
    const char* code;
    const wchar_t* yes;
    const wchar_t* no;
};
constexpr Language kLanguages[] = {
    {"it", L"&S\u00EC", L"&No"}, {"en", L"&Yes", L"&No"}, {"de", L"&Ja", L"&Nein"}};

// The overwrite question's buttons read in the program's language, and of every way of
// answering it only yes writes over the file; the dialog stays open for the others.
TEST_F(NotesWindowsTest, TheOverwriteQuestionAsksInTheProgramLanguage) {
    choose_note_entry();
    type(L"new");
    for (const Language& language : kLanguages) {
        for (const Answer way :
             {Answer::second_button, Answer::escape, Answer::close_box, Answer::first_button}) {
            write_file(directory.path() / "fields.txt", kFields);
            converter.program.lingua = language.code;
            std::wstring labels;
            bool dialog_stayed = false;
            user.then(SaveDialog::kClassName,
                      [](HWND dialog) { click_file(dialog, L"fields.txt", true); });
            user.then(kQuestionClass, [&](HWND question) {
                labels = button_label(question, kYesId) + L"|" + button_label(question, kNoId);
                answer(question, way);
            });
            if (way != Answer::first_button) {
                user.then(SaveDialog::kClassName, [&](HWND dialog) {
                    dialog_stayed = true;
                    notify(dialog, FileDialogWindow::kAnnulla, BN_CLICKED);
                });
            }
            choose_menu_entry(NotesWindow::kSalva);
            const std::string where =
                std::string(language.code) + ", answer " + std::to_string(static_cast<int>(way));
            EXPECT_EQ(labels, std::wstring(language.yes) + L"|" + language.no) << where;
            EXPECT_EQ(contents_of(directory.path() / "fields.txt"),
                      way == Answer::first_button ? "new\r\n" : std::string(kFields))
                << where;
            EXPECT_EQ(dialog_stayed, way != Answer::first_button) << where;
        }
    }
}

// Closing the notes window with unsaved text asks first: save opens the save dialog, discard
// lets the text go, back (and Escape) keep the window as it was.
TEST_F(NotesWindowsTest, TheDiscardQuestionKeepsOrLetsGoOfUnsavedNotes) {
    struct Case {
        const char* name;
        Answer way;
        bool opens_save_dialog;
        bool window_stays;
    };
    const Case cases[] = {
        {"save, then cancel", Answer::first_button, true, true},
        {"discard", Answer::second_button, false, false},
        {"Escape", Answer::escape, false, true},
    };
    converter.program.lingua = "en";
    for (const Case& test : cases) {
        choose_note_entry();
        if (!IsWindowVisible(form3())) choose_note_entry();
        type(L"unsaved");
        std::wstring text;
        bool save_dialog = false;
        user.then(kQuestionClass, [&](HWND question) {
            text = window_text(question);
            answer(question, test.way);
        });
        if (test.opens_save_dialog) {
            user.then(SaveDialog::kClassName, [&](HWND dialog) {
                save_dialog = true;
                notify(dialog, FileDialogWindow::kAnnulla, BN_CLICKED);
            });
        }
        SendMessageW(form3(), WM_CLOSE, 0, 0);
        EXPECT_EQ(text, L"vantile") << test.name;
        EXPECT_EQ(save_dialog, test.opens_save_dialog) << test.name;
        EXPECT_EQ(IsWindowVisible(form3()) != FALSE, test.window_stays) << test.name;
        EXPECT_EQ(shown_note().empty(), !test.window_stays) << test.name;
    }
}

// The converter window asks about unsaved notes before it closes; back keeps the program.
TEST_F(NotesWindowsTest, ClosingTheConverterWithUnsavedNotesAsksFirst) {
    choose_note_entry();
    type(L"unsaved");
    user.then(kQuestionClass, [](HWND question) { answer(question, Answer::escape); });
    SendMessageW(window.handle(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(window.handle()));
    EXPECT_TRUE(IsWindowVisible(form3()));

    user.then(kQuestionClass, [](HWND question) { answer(question, Answer::second_button); });
    SendMessageW(window.handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(window.handle()));
}

}  // namespace
}  // namespace vantile::win
