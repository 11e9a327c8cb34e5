#pragma once

#include <windows.h>

#include "core/form_design.h"

namespace vantile::win {

// The Win32 control class and styles that show one kind of control of the design.
struct ControlClass {
    const wchar_t* window_class;
    DWORD style;
};

ControlClass control_class(const core::ControlDesign& design);

// The colours a control is drawn with where the design gives it colours of its own.
struct ControlColours {
    COLORREF text;
    COLORREF background;
};

// The colours of a static control (label, display) or of a frame or option button drawn on the
// window's grey: the design's own for the displays and the unit-name labels, the system's face
// colours for the rest.
ControlColours control_colours(const core::ControlDesign& design);

// A colour of the design, written 0xRRGGBB.
constexpr COLORREF designed_colour(int rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Makes a closed drop-down list `height` pixels high, selection field and borders together.
void fit_closed_height(HWND list, int height);

}  // namespace vantile::win
