// Appending lines at the end of the list, reading their texts back, and the
// horizontal scroll range that the widest line sets.
#pragma once

#include <cstddef>

#include "store/block_record.h"
#include "store/control_record.h"
#include "store/control_ref.h"

// The longest line the store takes: line lengths are signed 16-bit values.
constexpr std::size_t MAX_LINE_BYTES = 32767;

// Appends the text as the control's last line, keeps the longest-line
// measures and scroll ranges up to date and repaints when the new line can be
// seen, by sending WM_PAINT, which may move the record. 0, or the code of the refusal (its text given to the host) with
// nothing changed: 30000 no store, 30001 the file refused the line,
// 30002 the list is full, 30004 the line is too long.
LONG AppendLine(ControlRef control, LPCSTR text);
// The same for a text whose length in bytes, up to its zero, is known.
LONG AppendLine(ControlRef control, LPCSTR text, std::size_t length);

// Sets the horizontal scroll range from the record's WidestLineChars for a
// window width in pixels and an average character width avg (> 0).
void SetColumnRange(const ControlRecord& record, HWND window, INT16 width, INT16 avg);

enum class FetchVariant {
    Property,  // the List property's read
    Painting,  // a paint's
};

// The bytes of the text buffer that FetchLine needs for the variant.
std::size_t FetchBufferBytes(const ControlRecord& record, FetchVariant variant);

// Leaves the text of the line in the slot of the current block at the start of
// text, zero-terminated, up to its first line feed. The caller has locked the
// buffer and paged the line's block in. True when that is the line's whole
// text; false after a failed or short read, the text then ending within the
// bytes read.
bool FetchLine(const ControlRecord& record, const BlockRecord* buffer, WORD slot, LPSTR text, FetchVariant variant);
