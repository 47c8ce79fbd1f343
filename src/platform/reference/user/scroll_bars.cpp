// Scroll bar state: ranges, positions, shown or hidden.
#include "platform/reference/user/frame_change.h"
#include "platform/reference/user/non_client.h"

namespace platform::user {

namespace {

Window* WindowWithBar(HWND handle, INT16 bar) {
    Window* window = LookUpWindow(handle);
    return window != nullptr && (bar == SB_HORZ || bar == SB_VERT) ? window : nullptr;
}

ScrollBarState* ScrollBarOf(HWND handle, INT16 bar) {
    Window* window = WindowWithBar(handle, bar);
    return window != nullptr ? &window->bars[bar] : nullptr;
}

// New values are drawn at once when asked for; otherwise the bar's pixels
// show the old ones until it is drawn again.
void NoteChange(HWND handle, Window& window, INT16 bar, BOOL redraw) {
    window.barDrawn[bar] = false;
    if (redraw) DrawScrollBar(handle, bar);
}

// Values set again unchanged need nothing, unless a drawing that was left
// for later is asked for now. Filling a list sets a range for every line.
bool NothingToDo(const Window& window, INT16 bar, bool unchanged, BOOL redraw) {
    return unchanged && (!redraw || window.barDrawn[bar]);
}

}  // namespace

void SetScrollRange(HWND handle, INT16 bar, INT16 minPos, INT16 maxPos, BOOL redraw) {
    Window* window = WindowWithBar(handle, bar);
    if (window == nullptr) return;
    ScrollBarState& state = window->bars[bar];
    if (NothingToDo(*window, bar, state.minPos == minPos && state.maxPos == maxPos, redraw)) return;
    state.minPos = minPos;
    state.maxPos = maxPos;
    NoteChange(handle, *window, bar, redraw);
}

void GetScrollRange(HWND handle, INT16 bar, INT16* minPos, INT16* maxPos) {
    const ScrollBarState* state = ScrollBarOf(handle, bar);
    *minPos = state != nullptr ? state->minPos : 0;
    *maxPos = state != nullptr ? state->maxPos : 0;
}

INT16 SetScrollPos(HWND handle, INT16 bar, INT16 pos, BOOL redraw) {
    Window* window = WindowWithBar(handle, bar);
    if (window == nullptr) return 0;
    ScrollBarState& state = window->bars[bar];
    const INT16 previous = state.pos;
    if (NothingToDo(*window, bar, previous == pos, redraw)) return previous;
    state.pos = pos;
    NoteChange(handle, *window, bar, redraw);
    return previous;
}

INT16 GetScrollPos(HWND handle, INT16 bar) {
    const ScrollBarState* state = ScrollBarOf(handle, bar);
    return state != nullptr ? state->pos : 0;
}

void ShowScrollBar(HWND handle, INT16 bar, BOOL show) {
    ScrollBarState* state = ScrollBarOf(handle, bar);
    if (state == nullptr || state->shown == (show != 0)) return;
    const FrameSnapshot before = TakeFrameSnapshot(*LookUpWindow(handle));
    state->shown = show != 0;
    ApplyFrameChange(handle, before, true);
}

ScrollBarState GetScrollBarState(HWND handle, INT16 bar) {
    const ScrollBarState* state = ScrollBarOf(handle, bar);
    return state != nullptr ? *state : ScrollBarState{};
}

}  // namespace platform::user
