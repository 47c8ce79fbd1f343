// Writing the selected flags of lines: every write pages in the line's own
// block and marks it dirty before another block is paged in. Lines outside
// 0 to ListCount - 1 are never written, and a control without a store is
// left alone.
#pragma once

#include "store/control_record.h"

namespace klova {

// Zeroes every flag of every block, 0 to LastBlock in order, passing over
// the blocks known to have none set; the last block stays current.
void ClearAllSelected(ControlRecord& record);
// Stores 1 (value 1) or 0 (any other value) in the flags of first to last,
// both included, cut to the list; nothing for first > last. False when the
// list file refused a block on the way: the range is then set only in part.
bool SetRangeSelected(ControlRecord& record, LONG first, LONG last, WORD value);
inline void SetLineSelected(ControlRecord& record, LONG line, WORD value) {
    SetRangeSelected(record, line, line, value);
}
// Selects the line when it was not selected, else deselects it.
void ToggleSelected(ControlRecord& record, LONG line);

}  // namespace klova
