// The vertical scroll bar: where TopIndex stands in the list. Below 10000
// lines the thumb is TopIndex itself; from 10000 on it is proportional.
#pragma once

#include "store/control_ref.h"

// The thumb position for the record's TopIndex, given the range maximum just read.
INT16 ThumbFromTopIndex(const ControlRecord& record, INT16 rangeMaximum);
// The TopIndex for a thumb position (read as unsigned 16 bits) and the range maximum.
LONG TopIndexFromThumb(const ControlRecord& record, WORD thumb, INT16 rangeMaximum);

// Reads the vertical range and sets the thumb from TopIndex, with redraw: the
// scroll-box update after a caret key or a drag-timer tick.
void UpdateVerticalThumb(HWND window, const ControlRecord& record);

// WM_VSCROLL: the scroll code and the thumb position (low word of lParam).
void ScrollRows(ControlRef control, WORD code, WORD thumb);
// HM_SETPROPERTY of TopIndex: the host has stored the new value already.
void ApplyTopIndex(ControlRef control);
