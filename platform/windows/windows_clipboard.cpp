#include "platform/windows/windows_clipboard.h"

#include <windows.h>

#include <cstring>
#include <system_error>

#include "platform/file_conventions.h"
#include "platform/windows/system_names.h"

namespace vantile::platform {
namespace {

// The clipboard, open for as long as this object lives; another program may hold it for a moment.
class OpenClipboardScope {
  public:
    OpenClipboardScope() : open_(OpenClipboard(nullptr) != 0) {}
    ~OpenClipboardScope() {
        if (open_) CloseClipboard();
    }
    OpenClipboardScope(const OpenClipboardScope&) = delete;
    OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
    bool open() const { return open_; }

  private:
    bool open_;
};

}  // namespace

void WindowsClipboard::clear() {
    const OpenClipboardScope clipboard;
    if (clipboard.open()) EmptyClipboard();
}

void WindowsClipboard::set_text(const std::string& text) {
    // Text on the Windows clipboard ends its lines with CR LF, as other programs paste it.
    const std::wstring wide = windows::wide_name(with_system_line_breaks(text));
    const SIZE_T bytes = (wide.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) return;
    std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
    GlobalUnlock(memory);
    const OpenClipboardScope clipboard;
    // The clipboard owns the memory once it took it, and only then.
    if (!clipboard.open() || !EmptyClipboard() ||
        SetClipboardData(CF_UNICODETEXT, memory) == nullptr) {
        GlobalFree(memory);
    }
}

std::optional<std::string> WindowsClipboard::text() const {
    const OpenClipboardScope clipboard;
    if (!clipboard.open()) return std::nullopt;
    HANDLE memory = GetClipboardData(CF_UNICODETEXT);
    if (memory == nullptr) return std::nullopt;
    const auto* wide = static_cast<const wchar_t*>(GlobalLock(memory));
    if (wide == nullptr) return std::nullopt;
    // The text ends at its terminator or at the end of the memory, whichever comes first.
    const std::size_t limit = GlobalSize(memory) / sizeof(wchar_t);
    const std::size_t length = wcsnlen(wide, limit);
    std::optional<std::string> text;
    try {
        // Some programs put lines ending with LF alone there: both read as the program's LF.
        text = with_program_line_breaks(windows::utf8_name(std::wstring_view(wide, length)));
    } catch (const std::system_error&) {
        // Unpaired surrogates are no text the program can read.
    }
    GlobalUnlock(memory);
    return text;
}

}  // namespace vantile::platform
