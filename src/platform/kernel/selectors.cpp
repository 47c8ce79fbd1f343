/*
 * Gives out selectors for byte ranges, using up fresh slots before it takes freed ones from a
 * queue. A released slot is cleared at once, so FindSegment refuses its selector until the index
 * is used again.
 */
#include "platform/kernel/selectors.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <vector>

#include "platform/kernel/kernel.h"

namespace platform::kernel {
namespace {

constexpr WORD kMaxIndex = 0x1FFF;

// Freed indexes are reused oldest first, so a stale selector stays unknown
// for as long as possible.
std::deque<WORD>& Freed() {
    static std::deque<WORD> freed;
    return freed;
}

WORD IndexOf(WORD selector) { return static_cast<WORD>(selector >> 3); }
// Index 1 becomes 0x000F, and kMaxIndex becomes 0xFFFF, the largest value a WORD holds.
WORD SelectorOf(WORD index) { return static_cast<WORD>((index << 3) | 7); }

}  // namespace

constinit std::vector<SelectorSlot> selectorSlots;

WORD NewSelector(BYTE* base, DWORD size) {
    if (selectorSlots.empty()) selectorSlots.emplace_back();  // the null selector's
    WORD index;
    if (selectorSlots.size() <= kMaxIndex) {
        index = static_cast<WORD>(selectorSlots.size());
        // Growing the table may move every slot, so a pointer from FindSegment must not be kept
        // across NewSelector.
        selectorSlots.emplace_back();
    } else if (!Freed().empty()) {
        index = Freed().front();
        Freed().pop_front();
    } else {
        return 0;
    }
    selectorSlots[index] = SelectorSlot{Segment{base, size}, true};
    return SelectorOf(index);
}

void ReleaseSelector(WORD selector) {
    if (FindSegment(selector) == nullptr) {
        char what[64];
        std::snprintf(what, sizeof what, "freeing selector %04X, which is not allocated", selector);
        ProtectionFault(what);
    }
    const WORD index = IndexOf(selector);
    selectorSlots[index] = SelectorSlot{};
    Freed().push_back(index);
}

void ResetSelectors() {
    selectorSlots.clear();
    Freed().clear();
}

}  // namespace platform::kernel
