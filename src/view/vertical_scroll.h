// The vertical scroll bar: scrolling by line, page and thumb, the TopIndex
// property, and the thumb kept where TopIndex stands in the list.
#pragma once

#include "store/control_ref.h"

namespace klova {

// Reads the vertical range and sets the thumb from TopIndex, with redraw: the
// scroll-box update after a caret key or a drag-timer tick.
void UpdateVerticalThumb(const ControlRecord& record, HWND window);

// WM_VSCROLL: the scroll code and the thumb position (low word of lParam).
void ScrollRows(ControlRef control, WORD code, WORD thumb);
// HM_SETPROPERTY of TopIndex: the host has stored the new value already.
void ApplyTopIndex(ControlRef control);

}  // namespace klova
