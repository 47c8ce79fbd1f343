// The selector table behind far addresses: each selector names a segment,
// bytes somewhere in this process with a size. A selector is (index << 3) | 7,
// as a ring-3 local-table selector reads; index 0 is the null selector.
#pragma once

#include <cstddef>
#include <vector>

#include "view/win16.h"

namespace platform::kernel {

struct Segment {
    BYTE* base = nullptr;
    DWORD size = 0;
};

struct SelectorSlot {
    Segment segment;
    bool live = false;
};

// By index, slot 0 the null selector's. Read in place by FindSegment: every
// record dereference and every text handed over resolves a far address.
extern std::vector<SelectorSlot> selectorSlots;

WORD NewSelector(BYTE* base, DWORD size);
void ReleaseSelector(WORD selector);
// The segment of a live selector, or nullptr.
inline Segment* FindSegment(WORD selector) {
    const std::size_t index = selector >> 3;
    if ((selector & 7) != 7 || index == 0 || index >= selectorSlots.size() || !selectorSlots[index].live) {
        return nullptr;
    }
    return &selectorSlots[index].segment;
}
void ResetSelectors();

}  // namespace platform::kernel
