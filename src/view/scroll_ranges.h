// The two scroll ranges and their rules, each with the record first.
// Vertical: 0 .. ListCount - VisibleRows (16 bits), set only while the list
// is short enough for thumb positions to be line indexes.
// Kept as is: from 10000 lines on the range keeps the maximum set last, while
// the list was shorter, and thumb positions are mapped in proportion to it.
// Horizontal: the widest line's columns against the window's.
// The two mappings between TopIndex and the vertical thumb: below 10000
// lines the thumb is TopIndex itself; from 10000 on it stands in proportion
// to ListCount - VisibleRows across the range last set.
#pragma once

#include <cstddef>

#include "store/control_record.h"
#include "view/win16.h"

namespace klova {

constexpr LONG EXACT_SCROLL_LIMIT = 10000;

// Inline, as every append asks and, past the limit, that is all it does.
inline void SetVerticalRange(const ControlRecord& record, HWND window, BOOL redraw) {
    if (record.ListCount >= EXACT_SCROLL_LIMIT) return;
    SetScrollRange(window, SB_VERT, 0, static_cast<INT16>(record.ListCount - record.VisibleRows), redraw);
}

// Sets the horizontal scroll range from the record's WidestLineChars for a
// window width in pixels and an average character width avg (> 0).
void SetColumnRange(const ControlRecord& record, HWND window, INT16 width, INT16 avg);

// After a line was stored: the longest-line measures and the horizontal range
// when it is longer than all before it, then the vertical range, not redrawn.
void NoteAppendedLine(ControlRecord& record, HWND window, LPCSTR text, std::size_t length);

// The thumb position for the record's TopIndex, given the range maximum just read.
INT16 ThumbFromTopIndex(const ControlRecord& record, INT16 rangeMaximum);
// The TopIndex for a thumb position (read as unsigned 16 bits) and the range maximum.
LONG TopIndexFromThumb(const ControlRecord& record, WORD thumb, INT16 rangeMaximum);

}  // namespace klova
