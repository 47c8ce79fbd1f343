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
    bool live = false;
};

// By index; slot 0, the null selector's, is never live. Read in place by
// FindSegment: every record dereference and every text handed over resolves
// a far address. A table of every index needs no bounds test, and its pages
// that no selector reached are never touched, so they cost no memory.
extern std::array<SelectorSlot, SELECTOR_INDEXES> selectorSlots;

WORD NewSelector(BYTE* base, DWORD size);
void ReleaseSelector(WORD selector);
// The segment of a live selector, or nullptr.
inline Segment* FindSegment(WORD selector) {
    SelectorSlot& slot = selectorSlots[selector >> 3];
    return (selector & 7) == 7 && slot.live ? &slot.segment : nullptr;
}
void ResetSelectors();

}  // namespace platform::kernel
