// Scroll bars: the real bar shows what Windows makes of each call, and the
// caller reads back what it set (see WindowEntry).
#include "platform/win32/user/window_store.h"

namespace platform::user {
namespace {

namespace native = win32::native;

win32::user::WindowEntry* EntryWithBar(HWND window, INT16 bar) {
    win32::user::WindowEntry* entry = win32::user::Find(window);
    return entry != nullptr && (bar == SB_HORZ || bar == SB_VERT) ? entry : nullptr;
}

ScrollBarState* OwnBar(HWND window, INT16 bar) {
    win32::user::WindowEntry* entry = EntryWithBar(window, bar);
    return entry != nullptr ? &entry->bars[bar] : nullptr;
}

// Windows shows a standard bar whose range is not empty and hides one whose
// range is, at every SetScrollRange; a range handed over again leaves the bar
// as it is only while it already shows as the range says.
bool ShownAsTheRangeSays(native::Window real, INT16 bar, INT16 minPos, INT16 maxPos) {
    const bool shown = (native::GetWindowStyle(real) & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL)) != 0;
    return shown == (maxPos > minPos);
}

void NoteHandedOver(win32::user::RealBar& real, BOOL redraw) {
    real.undrawn = redraw == 0;
}

}  // namespace

void SetScrollRange(HWND window, INT16 bar, INT16 minPos, INT16 maxPos, BOOL redraw) {
    win32::user::WindowEntry* entry = EntryWithBar(window, bar);
    if (entry == nullptr) return;
    entry->bars[bar].minPos = minPos;
    entry->bars[bar].maxPos = maxPos;
    win32::user::RealBar& real = entry->realBars[bar];
    if (real.rangeKnown && real.minPos == minPos && real.maxPos == maxPos && !(redraw && real.undrawn) &&
        ShownAsTheRangeSays(entry->real, bar, minPos, maxPos))
        return;
    native::SetScrollRange(entry->real, bar, minPos, maxPos, redraw != 0);
    real.rangeKnown = true;
    real.minPos = minPos;
    real.maxPos = maxPos;
    real.posKnown = false;
    NoteHandedOver(real, redraw);
}

void GetScrollRange(HWND window, INT16 bar, INT16* minPos, INT16* maxPos) {
    const ScrollBarState* own = OwnBar(window, bar);
    *minPos = own != nullptr ? own->minPos : 0;
    *maxPos = own != nullptr ? own->maxPos : 0;
}

INT16 SetScrollPos(HWND window, INT16 bar, INT16 pos, BOOL redraw) {
    win32::user::WindowEntry* entry = EntryWithBar(window, bar);
    if (entry == nullptr) return 0;
    const INT16 previous = entry->bars[bar].pos;
    entry->bars[bar].pos = pos;
    win32::user::RealBar& real = entry->realBars[bar];
    if (real.posKnown && real.pos == pos && !(redraw && real.undrawn)) return previous;
    native::SetScrollPos(entry->real, bar, pos, redraw != 0);
    real.posKnown = true;
    real.pos = pos;
    NoteHandedOver(real, redraw);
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
