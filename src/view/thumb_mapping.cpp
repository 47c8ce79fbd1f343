#include "view/thumb_mapping.h"

#include <cstdint>

#include "view/scroll_ranges.h"

namespace klova {

namespace {

bool Proportional(const ControlRecord& record) {
    return record.ListCount >= EXACT_SCROLL_LIMIT;
}

// The x87 conversion toward zero: a value outside the 32-bit range, or none
// at all, gives the integer indefinite, where a plain cast would be undefined.
LONG TruncateToLong(long double value) {
    constexpr long double BELOW_RANGE = static_cast<long double>(INT32_MIN) - 1.0L;
    constexpr long double ABOVE_RANGE = static_cast<long double>(INT32_MAX) + 1.0L;
    if (!(value > BELOW_RANGE && value < ABOVE_RANGE)) return INT32_MIN;
    return static_cast<LONG>(value);
}

}  // namespace

INT16 ThumbFromTopIndex(const ControlRecord& record, INT16 rangeMaximum) {
    if (!Proportional(record)) return static_cast<INT16>(record.TopIndex);
    const LONG lines = record.ListCount - record.VisibleRows;
    if (lines == 0) return 0;
    const long double share = static_cast<long double>(record.TopIndex) / static_cast<long double>(lines);
    return static_cast<INT16>(TruncateToLong(share * static_cast<long double>(rangeMaximum)));
}

// Kept as is: the product is truncated, so the thumb at the range maximum can
// give ListCount - VisibleRows - 1 for some list lengths.
LONG TopIndexFromThumb(const ControlRecord& record, WORD thumb, INT16 rangeMaximum) {
    if (!Proportional(record)) return thumb;
    if (rangeMaximum == 0) return 0;
    const LONG lines = record.ListCount - record.VisibleRows;
    const long double linesPerStep = static_cast<long double>(lines) / static_cast<long double>(rangeMaximum);
    return TruncateToLong(linesPerStep * static_cast<long double>(thumb));
}

}  // namespace klova
