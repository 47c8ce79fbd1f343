#include "selection/select_range.h"

#include "selection/selected_flags.h"
#include "selection/selection_modes.h"

namespace klova {

constexpr INT16 BASIC_TRUE = -1;

Refusal SelectRange(ControlRecord& record, INT16 select, LONG first, LONG last) {
    // Every check comes before anything changes, so a refused call leaves the control as it was.
    // Kept as is: in None mode a single line is set or cleared without the
    // caret line's flag, so two lines can be selected there.
    if (first != last && record.MultiSelect == MULTISELECT_NONE) return Refusal{ERR_BAD_ARGUMENT};
    if (last > record.ListCount - 1) return Refusal{ERR_BAD_PROPERTY_INDEX};
    if (first < 0) return Refusal{ERR_BAD_PROPERTY_INDEX};

    // A block the list file refused leaves the range set only in part: that is no success.
    // Kept as is: any select but -1 deselects, 1 included; and a refused
    // block, read or written, is reported as 30001.
    if (!SetRangeSelected(record, first, last, select == BASIC_TRUE ? 1 : 0)) return Refusal{ERR_WRITE_LIST_FILE};
    // Kept as is: the anchor only ever moves down to first, also for a range
    // with first > last, which changes no flag.
    if (first < record.AnchorIndex) record.AnchorIndex = first;
    return DONE;
}

}  // namespace klova
