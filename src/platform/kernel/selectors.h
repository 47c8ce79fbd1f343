// The selector table behind far addresses: each selector names a segment,
// bytes somewhere in this process with a size. A selector is (index << 3) | 7,
// as a ring-3 local-table selector reads; index 0 is the null selector.
#pragma once

#include <cstddef>

#include "view/win16.h"

namespace platform::kernel {

struct Segment {
    BYTE* base = nullptr;
    DWORD size = 0;
};

WORD NewSelector(BYTE* base, DWORD size);
void ReleaseSelector(WORD selector);
// The segment of a live selector, or nullptr.
Segment* FindSegment(WORD selector);
void ResetSelectors();

}  // namespace platform::kernel
