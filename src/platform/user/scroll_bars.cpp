// Scroll bar state: ranges, positions, shown or hidden.
#include "platform/user/frame_change.h"
#include "platform/user/non_client.h"

namespace platform::user {

namespace {

// Every service here finds its bar through this. The bar number is checked before it is used as an
// index because a window holds just two bars; the pointer leads into the window's own record, so
// writes through it take effect directly.
ScrollBarState* ScrollBarOf(HWND handle, INT16 bar) {
    Window* window = LookUpWindow(handle);
    if (window == nullptr || (bar != SB_HORZ && bar != SB_VERT)) return nullptr;
    return &window->bars[bar];
}

}  // namespace

void SetScrollRange(HWND handle, INT16 bar, INT16 minPos, INT16 maxPos, BOOL redraw) {
    ScrollBarState* state = ScrollBarOf(handle, bar);
    if (state == nullptr) return;
    // Nothing is clamped: a bar at position 50 given the range 0 to 10 still answers 50.
    state->minPos = minPos;
    state->maxPos = maxPos;
    if (redraw) DrawScrollBar(handle, bar);
}

void GetScrollRange(HWND handle, INT16 bar, INT16* minPos, INT16* maxPos) {
    const ScrollBarState* state = ScrollBarOf(handle, bar);
    *minPos = state != nullptr ? state->minPos : 0;
    *maxPos = state != nullptr ? state->maxPos : 0;
}

INT16 SetScrollPos(HWND handle, INT16 bar, INT16 pos, BOOL redraw) {
    ScrollBarState* state = ScrollBarOf(handle, bar);
    if (state == nullptr) return 0;
    // Kept before the overwrite, since the old position is the answer.
    const INT16 previous = state->pos;
    state->pos = pos;
    if (redraw) DrawScrollBar(handle, bar);
    return previous;
}

INT16 GetScrollPos(HWND handle, INT16 bar) {
    const ScrollBarState* state = ScrollBarOf(handle, bar);
    return state != nullptr ? state->pos : 0;
}

void ShowScrollBar(HWND handle, INT16 bar, BOOL show) {
    ScrollBarState* state = ScrollBarOf(handle, bar);
    // Any nonzero show counts as true, so a show of 5 on a visible bar changes nothing and skips
    // the frame work.
    if (state == nullptr || state->shown == (show != 0)) return;
    // Taken before the flag changes, because ApplyFrameChange is given the old frame to work from.
    // The window is known to exist here, as its bar was found.
    const FrameSnapshot before = TakeFrameSnapshot(*LookUpWindow(handle));
    state->shown = show != 0;
    ApplyFrameChange(handle, before, true);
}

ScrollBarState GetScrollBarState(HWND handle, INT16 bar) {
    const ScrollBarState* state = ScrollBarOf(handle, bar);
    // A copy, so later changes to the window do not reach the caller; a missing bar reads as
    // hidden with all zeros.
    return state != nullptr ? *state : ScrollBarState{};
}

}  // namespace platform::user
