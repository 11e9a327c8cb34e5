#include <windows.h>

#include <exception>
#include <string>
#include <system_error>

#include "core/converter_model.h"
#include "platform/default_sounds.h"
#include "platform/settings_directory.h"
#include "platform/settings_file.h"
#include "platform/windows/program_folder.h"
#include "platform/windows/user_locale.h"
#include "platform/windows/windows_clipboard.h"
#include "platform/windows/windows_launcher.h"
#include "platform/windows/windows_note_files.h"
#include "platform/windows/windows_sound.h"
#include "platform/windows/windows_window_placement.h"
#include "shared/program_state.h"
#include "win/converter_window.h"
#include "win/win32_notes_windows.h"

namespace {

using namespace vantile;

// The number reported for a failed start-up: the system error code when there is one.
int error_number(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::system_error& system_error) {
        return system_error.code().value();
    } catch (...) {
        return 1;
    }
}

runtime::Separators user_separators() {
    platform::LocaleSeparators separators = platform::windows::user_locale_separators();
    return {std::move(separators.thousands), std::move(separators.decimal)};
}

// The start-up procedure and the window's life: the settings, the ports, the model and the
// converter window, until the window is closed.
int run(HINSTANCE instance, int show_command) {
    const std::string directory = platform::settings_directory();
    platform::SettingsFile settings(directory);
    platform::WindowsClipboard clipboard;
    platform::WindowsSound sound(directory);
    platform::WindowsLauncher launcher;
    platform::WindowsWindowPlacement placement;
    shared::ProgramState state;
    core::ConverterModel model(state, clipboard, sound, launcher, user_separators());
    state = shared::stored_program_state(settings);
    model.set_settings_store(&settings);
    model.set_window_placement(&placement);
    // First start: the shipped sounds go beside the settings, never over the user's own. A sound
    // that cannot be put there stays silent, so the results are not looked at.
    platform::install_default_sounds(platform::windows::program_folder() + "\\sounds", directory);

    model.load();
    win::ConverterWindow window(model, instance);
    platform::WindowsNoteFiles note_files(directory);
    win::Win32NotesWindows notes(state, clipboard, sound, placement, note_files, window.handle(),
                                 instance);
    window.attach_notes(notes);
    window.show(show_command);
    notes.offer_leftover_backups();
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (window.navigate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show_command) {
    try {
        return run(instance, show_command);
    } catch (...) {
        // Any failure of the start-up ends the program after one message, whatever the language.
        const std::wstring text =
            L"Errore non previsto"
            L"Nr.: " +
            std::to_wstring(error_number(std::current_exception()));
        MessageBoxW(nullptr, text.c_str(), L"vantile", MB_OK | MB_ICONERROR);
        return 1;
    }
}
