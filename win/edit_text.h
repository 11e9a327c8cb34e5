#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace vantile::win {

// The text a window or control shows.
std::wstring window_text(HWND window);

// The notes text as an edit control holds it: UTF-16, each line break CR LF.
std::wstring edit_text(std::string_view model_text);

// An edit control's text as the models hold it: UTF-8, each CR LF a line break LF. A unit that
// is no character (half of a surrogate pair) becomes U+FFFD, so that typed text is never refused.
std::string model_text(std::wstring_view edit_text);

}  // namespace vantile::win
