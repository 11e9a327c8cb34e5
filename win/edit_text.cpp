/*
 * Reads a window's text and converts text between the models' UTF-8 with LF breaks and the UTF-16
 * with CR LF that edit controls hold, measuring each conversion before making it.
 */
#include "win/edit_text.h"

#include <climits>

namespace vantile::win {

std::wstring window_text(HWND window) {
    // One unit more for the terminator GetWindowTextW writes; the resize then trims to the count
    // it copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring edit_text(std::string_view model_text) {
    // Empty text, or text too long for the API's int length, gives an empty string.
    if (model_text.empty() || model_text.size() > INT_MAX) return {};
    const int length = static_cast<int>(model_text.size());
    const int needed = MultiByteToWideChar(CP_UTF8, 0, model_text.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(needed), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, model_text.data(), length, wide.data(), needed);
    std::wstring text;
    // Room for about one added CR per sixteen units, a guess that only saves reallocations.
    text.reserve(wide.size() + wide.size() / 16);
    for (const wchar_t unit : wide) {
        // Example: "a\nb" becomes L"a\r\nb".
        if (unit == L'\n') text.push_back(L'\r');
        text.push_back(unit);
    }
    return text;
}

std::string model_text(std::wstring_view edit_text) {
    std::wstring lines;
    lines.reserve(edit_text.size());
    for (std::size_t at = 0; at < edit_text.size(); ++at) {
        // Only a CR followed by LF is dropped; a lone CR stays. Example: L"a\r\nb\r" becomes
        // "a\nb\r".
        const bool line_break =
            edit_text[at] == L'\r' && at + 1 < edit_text.size() && edit_text[at + 1] == L'\n';
        if (!line_break) lines.push_back(edit_text[at]);
    }
    if (lines.empty() || lines.size() > INT_MAX) return {};
    const int length = static_cast<int>(lines.size());
    const int needed =
        WideCharToMultiByte(CP_UTF8, 0, lines.data(), length, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(CP_UTF8, 0, lines.data(), length, text.data(), needed, nullptr, nullptr);
    return text;
}

}  // namespace vantile::win
