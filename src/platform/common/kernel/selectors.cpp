#include "platform/common/kernel/selectors.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>

#include "platform/common/kernel/kernel.h"

namespace platform::kernel {
namespace {

// Indexes handed out so far count up from 1; freed ones are reused oldest
// first once all are taken, so a stale selector stays unknown for as long as
// possible.
struct Handouts {
    std::size_t fresh = 1;
    std::deque<WORD> freed;
};

Handouts& Given() {
    static Handouts given;
    return given;
}

WORD IndexOf(WORD selector) {
    return static_cast<WORD>(selector >> 3);
}
WORD SelectorOf(WORD index) {
    return static_cast<WORD>((index << 3) | 7);
}

}  // namespace

constinit std::array<SelectorSlot, SELECTOR_INDEXES> selectorSlots{SelectorSlot{{}, NO_SELECTOR_OF_INDEX_0}};

WORD NewSelector(BYTE* base, DWORD size) {
    Handouts& given = Given();
    WORD index;
    if (given.fresh < SELECTOR_INDEXES) {
        index = static_cast<WORD>(given.fresh++);
    } else if (!given.freed.empty()) {
        index = given.freed.front();
        given.freed.pop_front();
    } else {
        return 0;
    }
    selectorSlots[index] = SelectorSlot{Segment{base, size}, SelectorOf(index)};
    return SelectorOf(index);
}

void ReleaseSelector(WORD selector) {
    if (FindSegment(selector) == nullptr) {
        char what[64];
        std::snprintf(what, sizeof what, "freeing selector %04X, which is not allocated", selector);
        ProtectionFault(what);
    }
    selectorSlots[IndexOf(selector)] = SelectorSlot{};
    Given().freed.push_back(IndexOf(selector));
}

void ResetSelectors() {
    // Only the slots handed out: the others were never touched.
    std::fill(selectorSlots.begin() + 1, selectorSlots.begin() + static_cast<std::ptrdiff_t>(Given().fresh),
              SelectorSlot{});
    Given() = Handouts{};
}

}  // namespace platform::kernel
