#include "platform/common/user/timers.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/common/user/user.h"

namespace platform::user {

namespace {

struct Timer {
    HWND window = 0;  // 0 for a system timer
    UINT id = 0;
    DWORD interval = 1;
    std::uint64_t due = 0;
    std::uint64_t order = 0;  // breaks ties of due time: the earlier set fires first
    TIMERPROC callback = nullptr;
    SystemTimerAction action = nullptr;
};

// Kept wider than the 32-bit clock that callers read, so due times never wrap.
std::uint64_t now = 0;
std::uint64_t nextOrder = 0;
UINT nextSystemId = 1;
std::vector<Timer> timers;

std::vector<Timer>::iterator FindTimer(HWND window, UINT id) {
    return std::find_if(timers.begin(), timers.end(),
                        [&](const Timer& timer) { return timer.window == window && timer.id == id; });
}

// A timer set again under the same window and id replaces the old one.
void Schedule(Timer timer) {
    timer.order = nextOrder++;
    const auto existing = FindTimer(timer.window, timer.id);
    if (existing != timers.end())
        *existing = timer;
    else
        timers.push_back(timer);
}

void Fire(const Timer& timer) {
    if (timer.action != nullptr)
        timer.action();
    else if (timer.callback != nullptr)
        timer.callback(timer.window, WM_TIMER, timer.id, CurrentTime());
    else
        SendMessage(timer.window, WM_TIMER, timer.id, 0);
}

}  // namespace

UINT SetTimer(HWND window, UINT id, UINT elapse, TIMERPROC callback) {
    if (!IsWindow(window) || id == 0) return 0;
    const DWORD interval = std::max<DWORD>(elapse, 1);
    Schedule(Timer{window, id, interval, now + interval, 0, callback, nullptr});
    return id;
}

BOOL KillTimer(HWND window, UINT id) {
    const auto found = window != 0 ? FindTimer(window, id) : timers.end();
    if (found == timers.end()) return 0;
    timers.erase(found);
    return 1;
}

UINT SetSystemTimer(DWORD firstDelay, DWORD interval, SystemTimerAction action) {
    const UINT id = nextSystemId++;
    Schedule(Timer{0, id, std::max<DWORD>(interval, 1), now + firstDelay, 0, nullptr, action});
    return id;
}

void KillSystemTimer(UINT id) {
    const auto found = FindTimer(0, id);
    if (found != timers.end()) timers.erase(found);
}

void KillWindowTimers(HWND window) {
    std::erase_if(timers, [&](const Timer& timer) { return timer.window == window; });
}

void AdvanceClock(DWORD milliseconds) {
    const std::uint64_t target = now + milliseconds;
    for (;;) {
        const auto next = std::min_element(timers.begin(), timers.end(), [](const Timer& a, const Timer& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next == timers.end() || next->due > target) break;
        now = next->due;
        // Due again before it fires, so that what it does (kill or set itself
        // again) has the last word.
        next->due += next->interval;
        const Timer fired = *next;
        Fire(fired);
    }
    // A tick may have advanced the clock itself, past this call's target.
    now = std::max(now, target);
}

DWORD CurrentTime() {
    return static_cast<DWORD>(now);
}

void ResetTimers() {
    timers.clear();
    now = 0;
    nextOrder = 0;
    nextSystemId = 1;
}

}  // namespace platform::user
