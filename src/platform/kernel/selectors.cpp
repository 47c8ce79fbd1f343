#include "platform/kernel/selectors.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <vector>

#include "platform/kernel/kernel.h"

namespace platform::kernel {
namespace {

constexpr WORD kMaxIndex = 0x1FFF;

struct SelectorTable {
    std::vector<Segment> segments{Segment{}};  // index 0: the null selector
    std::vector<bool> live{false};
    // Freed indexes are reused oldest first, so a stale selector stays
    // unknown for as long as possible.
    std::deque<WORD> freed;
};

SelectorTable& Table() {
    static SelectorTable table;
    return table;
}

WORD IndexOf(WORD selector) { return static_cast<WORD>(selector >> 3); }
WORD SelectorOf(WORD index) { return static_cast<WORD>((index << 3) | 7); }

}  // namespace

WORD NewSelector(BYTE* base, DWORD size) {
    SelectorTable& t = Table();
    WORD index;
    if (t.segments.size() <= kMaxIndex) {
        index = static_cast<WORD>(t.segments.size());
        t.segments.emplace_back();
        t.live.push_back(false);
    } else if (!t.freed.empty()) {
        index = t.freed.front();
        t.freed.pop_front();
    } else {
        return 0;
    }
    t.segments[index] = Segment{base, size};
    t.live[index] = true;
    return SelectorOf(index);
}

void ReleaseSelector(WORD selector) {
    SelectorTable& t = Table();
    WORD index = IndexOf(selector);
    if ((selector & 7) != 7 || index == 0 || index >= t.segments.size() || !t.live[index]) {
        char what[64];
        std::snprintf(what, sizeof what, "freeing selector %04X, which is not allocated", selector);
        ProtectionFault(what);
    }
    t.live[index] = false;
    t.segments[index] = Segment{};
    t.freed.push_back(index);
}

Segment* FindSegment(WORD selector) {
    SelectorTable& t = Table();
    WORD index = IndexOf(selector);
    if ((selector & 7) != 7 || index == 0 || index >= t.segments.size() || !t.live[index]) return nullptr;
    return &t.segments[index];
}

void ResetSelectors() { Table() = SelectorTable{}; }

}  // namespace platform::kernel
