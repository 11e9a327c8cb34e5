#pragma once

#include <windows.h>

namespace vantile::win {

// The window procedure of a window class whose windows each belong to one object of `View`,
// which CreateWindowExW is given as its creation parameter. The first message (WM_NCCREATE)
// gives the object its window (`window_`) and keeps the object in the window's user data; from
// then on every message goes to the object's `handle`. The last message (WM_NCDESTROY) clears the
// user data, so that nothing reaches an object that may be gone. Messages sent before
// WM_NCCREATE go to the system's default procedure. A view names this procedure its friend.
template <class View>
LRESULT CALLBACK view_window_procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        auto* view = static_cast<View*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        view->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
    }
    auto* view = reinterpret_cast<View*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (view == nullptr) return DefWindowProcW(window, message, w, l);
    if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return view->handle(message, w, l);
}

// Registers the window class `name` of a program's windows: the arrow cursor, `background` and,
// where given, the icon of the program's resources. A class registered before stays as it is.
inline void register_window_class(HINSTANCE instance, const wchar_t* name, WNDPROC procedure,
                                  HBRUSH background, HICON icon = nullptr) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = procedure;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hIcon = icon;
    window_class.hbrBackground = background;
    window_class.lpszClassName = name;
    RegisterClassExW(&window_class);
}

}  // namespace vantile::win
