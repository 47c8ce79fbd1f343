// The selector table behind far addresses: each selector names a segment,
// bytes somewhere in this process with a size. A selector is (index << 3) | 7,
// as a ring-3 local-table selector reads; index 0 is the null selector.
#pragma once

#include <array>
#include <cstddef>

#include "view/win16.h"

namespace platform::kernel {

struct Segment {
    BYTE* base = nullptr;
    DWORD size = 0;
};

// Every index a selector can carry: selector >> 3 is always below it.
constexpr std::size_t SELECTOR_INDEXES = 0x2000;

struct SelectorSlot {
    Segment segment;
    WORD selector = 0;  // the live selector of the slot, else 0
};

// Slot 0, the null selector's, is never live; it holds this, which no
// selector of index 0 reads, where a free slot of any other index holds 0.
constexpr WORD NO_SELECTOR_OF_INDEX_0 = 0xFFFF;

// By index. Read in place by FindSegment: every record dereference and every
// text handed over resolves a far address. A table of every index needs no
// bounds test, and its pages that no selector reached are never touched, so
// they cost no memory.
extern std::array<SelectorSlot, SELECTOR_INDEXES> selectorSlots;

WORD NewSelector(BYTE* base, DWORD size);
void ReleaseSelector(WORD selector);
// The segment of a live selector, or nullptr: one comparison tells it from a
// stale one, the null one and one of other low bits.
inline Segment* FindSegment(WORD selector) {
    SelectorSlot& slot = selectorSlots[selector >> 3];
    return slot.selector == selector ? &slot.segment : nullptr;
}
void ResetSelectors();

}  // namespace platform::kernel
