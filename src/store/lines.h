// Storing lines at the end of the list and reading their texts back.
#pragma once

#include <cstddef>

#include "store/block_record.h"
#include "store/control_record.h"
#include "store/refusal.h"

namespace klova {

// The longest line the store takes: line lengths are signed 16-bit values.
constexpr std::size_t MAX_LINE_BYTES = 32767;

// Stores the text as the control's last line: its slot in the last block
// and its text at the end of the list file. Done, or refused with nothing
// changed: 30000 no store, 30001 the file refused the line, 30002 the list
// is full, 30004 the line is too long. Measures, ranges and the repaint are
// the caller's.
Refusal StoreLine(ControlRecord& record, LPCSTR text, std::size_t length);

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

}  // namespace klova
