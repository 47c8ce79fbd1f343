// The two mappings between TopIndex and the vertical thumb. Below 10000
// lines the thumb is TopIndex itself; from 10000 on it stands in proportion
// to ListCount - VisibleRows across the range last set.
#pragma once

#include "store/control_record.h"

namespace klova {

// The thumb position for the record's TopIndex, given the range maximum just read.
INT16 ThumbFromTopIndex(const ControlRecord& record, INT16 rangeMaximum);
// The TopIndex for a thumb position (read as unsigned 16 bits) and the range maximum.
LONG TopIndexFromThumb(const ControlRecord& record, WORD thumb, INT16 rangeMaximum);

}  // namespace klova
