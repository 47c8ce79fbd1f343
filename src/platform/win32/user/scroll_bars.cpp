// Scroll bars: the real bar shows what Windows makes of each call, and the
// caller reads back what it set (see WindowEntry).
#include "platform/win32/user/window_store.h"

namespace platform::user {
namespace {

namespace native = win32::native;

ScrollBarState* OwnBar(HWND window, INT16 bar) {
    win32::user::WindowEntry* entry = win32::user::Find(window);
    if (entry == nullptr || (bar != SB_HORZ && bar != SB_VERT)) return nullptr;
    return &entry->bars[bar];
}

}  // namespace

void SetScrollRange(HWND window, INT16 bar, INT16 minPos, INT16 maxPos, BOOL redraw) {
    ScrollBarState* own = OwnBar(window, bar);
    if (own == nullptr) return;
    own->minPos = minPos;
    own->maxPos = maxPos;
    native::SetScrollRange(win32::user::RealOf(window), bar, minPos, maxPos, redraw != 0);
}

void GetScrollRange(HWND window, INT16 bar, INT16* minPos, INT16* maxPos) {
    const ScrollBarState* own = OwnBar(window, bar);
    *minPos = own != nullptr ? own->minPos : 0;
    *maxPos = own != nullptr ? own->maxPos : 0;
}

INT16 SetScrollPos(HWND window, INT16 bar, INT16 pos, BOOL redraw) {
    ScrollBarState* own = OwnBar(window, bar);
    if (own == nullptr) return 0;
    const INT16 previous = own->pos;
    own->pos = pos;
    native::SetScrollPos(win32::user::RealOf(window), bar, pos, redraw != 0);
    return previous;
}

INT16 GetScrollPos(HWND window, INT16 bar) {
    const ScrollBarState* own = OwnBar(window, bar);
    return own != nullptr ? own->pos : 0;
}

void ShowScrollBar(HWND window, INT16 bar, BOOL show) {
    if (OwnBar(window, bar) == nullptr) return;
    native::ShowScrollBar(win32::user::RealOf(window), bar, show != 0);
}

// Range and position as the caller set them; shown as Windows shows the bar.
ScrollBarState GetScrollBarState(HWND window, INT16 bar) {
    const ScrollBarState* own = OwnBar(window, bar);
    if (own == nullptr) return ScrollBarState{};
    ScrollBarState state = *own;
    const DWORD style = native::GetWindowStyle(win32::user::RealOf(window));
    state.shown = (style & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL)) != 0;
    return state;
}

}  // namespace platform::user
