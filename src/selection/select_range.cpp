#include "selection/select_range.h"

#include "host/errors.h"
#include "selection/selected_flags.h"
#include "selection/selection_modes.h"
#include "view/paint_control.h"

namespace {

constexpr INT16 BASIC_TRUE = -1;

// The range's flags and the anchor, on the record as the host holds it: 0,
// or the refusal's code.
INT16 SelectLines(ControlRecord& record, INT16 select, LONG first, LONG last) {
    // Every check comes before anything changes, so a refused call leaves the control as it was.
    // Kept as is: in None mode a single line is set or cleared without the
    // caret line's flag, so two lines can be selected there.
    if (first != last && record.MultiSelect == MULTISELECT_NONE) return ERR_BAD_ARGUMENT;
    if (last > record.ListCount - 1) return ERR_BAD_PROPERTY_INDEX;
    if (first < 0) return ERR_BAD_PROPERTY_INDEX;

    // A block the list file refused leaves the range set only in part: that is no success.
    // Kept as is: any select but -1 deselects, 1 included; and a refused
    // block, read or written, is reported as 30001.
    if (!SetRangeSelected(record, first, last, select == BASIC_TRUE ? 1 : 0))
        return static_cast<INT16>(ReportError(ERR_WRITE_LIST_FILE));
    // Kept as is: the anchor only ever moves down to first, also for a range
    // with first > last, which changes no flag.
    if (first < record.AnchorIndex) record.AnchorIndex = first;
    return 0;
}

}  // namespace

INT16 SelectRange(ControlRef control, INT16 select, LONG first, LONG last) {
    const INT16 result = SelectLines(control.Record(), select, first, last);
    if (result == 0) PaintControl(control);
    return result;
}
