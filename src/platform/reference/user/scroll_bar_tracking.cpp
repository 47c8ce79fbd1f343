/*
 * Follows one press on a scroll bar from button down to release and turns it into scroll messages.
 * BeginScrollBarTracking fills the single shared tracking record, TrackScrollBar and the repeat
 * timer act on it, and EndScrollBarTracking or a reset empties it. A message handler can destroy
 * the window, hide the bar or reset the record, so the code looks the window up afresh on entry
 * and does not touch the record after sending.
 */
#include "platform/reference/user/scroll_bar_tracking.h"

#include <optional>

#include "platform/common/user/timers.h"
#include "platform/reference/user/non_client.h"
#include "platform/reference/user/rectangles.h"
#include "platform/reference/user/window_frame.h"

namespace platform::user {

namespace {

// A held arrow or track repeats after this delay, then at this interval.
constexpr DWORD REPEAT_DELAY = 200;
constexpr DWORD REPEAT_INTERVAL = 50;

struct Tracking {
    HWND window = 0;
    INT16 bar = SB_VERT;
    ScrollBarPart part = ScrollBarPart::None;
    int grabOffset = 0;  // from the thumb's start to the pointer, along the bar
    // The last position reported, so that moves within the same position send nothing.
    INT16 trackedPos = 0;
    bool pointerOnPart = true;
    UINT repeatTimer = 0;
};

std::optional<Tracking> tracking;

struct BarPoint {
    ScrollBarLayout layout;
    int along = 0;
    ScrollBarPart part = ScrollBarPart::None;  // None when the point is off the bar
};

// The distance along the bar is filled in even when the point is off the bar, which lets a thumb
// drag go on with the pointer beside it. Only the part depends on the point being inside.
BarPoint LocateOnBar(const Window& window, INT16 bar, POINT screen) {
    const POINT origin = ScreenOrigin(window);
    const RECT rect = ScrollBarRectInWindow(window, bar);
    const POINT inWindow{static_cast<INT16>(screen.x - origin.x), static_cast<INT16>(screen.y - origin.y)};
    BarPoint located;
    located.layout = LayOutScrollBar(bar == SB_VERT ? Height(rect) : Width(rect), window.bars[bar]);
    located.along = bar == SB_VERT ? inWindow.y - rect.top : inWindow.x - rect.left;
    if (Contains(rect, inWindow)) located.part = ScrollBarPartAt(located.layout, located.along);
    return located;
}

// The code goes in wParam and the position in the low word of lParam; a position of -1 travels as
// 0xFFFF.
void SendScroll(const Tracking& t, WORD code, INT16 pos) {
    SendMessage(t.window, t.bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, code, MAKELONG(static_cast<WORD>(pos), 0));
}

// The default stands for PageDown alone: thumb presses have no repeat timer, and presses on no
// part are not tracked.
WORD CodeOf(ScrollBarPart part) {
    switch (part) {
        case ScrollBarPart::LineUp:
            return SB_LINEUP;
        case ScrollBarPart::LineDown:
            return SB_LINEDOWN;
        case ScrollBarPart::PageUp:
            return SB_PAGEUP;
        default:
            return SB_PAGEDOWN;
    }
}

bool IsArrow(ScrollBarPart part) {
    return part == ScrollBarPart::LineUp || part == ScrollBarPart::LineDown;
}

// The window may have gone, or hidden the bar, in answer to a message.
const Window* TrackedWindow() {
    if (!tracking) return nullptr;
    const Window* window = LookUpWindow(tracking->window);
    if (window == nullptr || !window->bars[tracking->bar].shown) {
        ResetScrollBarTracking();
        return nullptr;
    }
    return window;
}

// Runs on the system timer. The layout is computed anew each time, because the message sent last
// time may have changed the position or range.
void Repeat() {
    const Window* window = TrackedWindow();
    if (window == nullptr) return;
    POINT cursor;
    user::GetCursorPos(&cursor);  // qualified: the seam has one too
    // The thumb may have moved under a held track: page on only while the
    // pointer is still on the same side of it.
    if (LocateOnBar(*window, tracking->bar, cursor).part == tracking->part)
        SendScroll(*tracking, CodeOf(tracking->part), 0);
}

}  // namespace

void BeginScrollBarTracking(HWND handle, INT16 bar, POINT screen) {
    ResetScrollBarTracking();
    const Window* window = LookUpWindow(handle);
    if (window == nullptr) return;
    const BarPoint located = LocateOnBar(*window, bar, screen);
    if (located.part == ScrollBarPart::None) return;
    // The grab offset keeps the thumb from jumping to the pointer: pressed at 50 with the thumb at
    // 42 it is 8, so a move to 60 asks for a start of 52.
    tracking = Tracking{handle, bar, located.part, located.along - located.layout.thumbStart, window->bars[bar].pos};
    if (located.part == ScrollBarPart::Thumb) return;
    if (IsArrow(located.part)) DrawScrollBar(handle, bar);
    // The timer must be stored before the message goes out. The handler may reset the tracking,
    // which then finds the timer and kills it; stored afterwards, it would be written to an empty
    // record.
    tracking->repeatTimer = SetSystemTimer(REPEAT_DELAY, REPEAT_INTERVAL, Repeat);
    SendScroll(*tracking, CodeOf(located.part), 0);
}

bool TrackingScrollBar() {
    return tracking.has_value();
}

void TrackScrollBar(POINT screen) {
    const Window* window = TrackedWindow();
    if (window == nullptr) return;
    const BarPoint located = LocateOnBar(*window, tracking->bar, screen);
    if (tracking->part == ScrollBarPart::Thumb) {
        const INT16 pos =
            PositionAtThumb(located.layout, window->bars[tracking->bar], located.along - tracking->grabOffset);
        if (pos == tracking->trackedPos) return;
        // Recorded before sending, since the record may be gone when the call returns.
        tracking->trackedPos = pos;
        SendScroll(*tracking, SB_THUMBTRACK, pos);
        return;
    }
    // Leaving the held part does not end the press; the arrow is drawn raised and is pushed in
    // again when the pointer returns.
    const bool onPart = located.part == tracking->part;
    if (onPart == tracking->pointerOnPart) return;
    tracking->pointerOnPart = onPart;
    if (IsArrow(tracking->part)) DrawScrollBar(tracking->window, tracking->bar);
}

void EndScrollBarTracking(POINT screen) {
    // Takes in the final pointer position first. That may send a message or find the window gone,
    // hence the second look at the record below.
    TrackScrollBar(screen);
    if (!tracking) return;
    // Works from a copy with the record already empty, so PressedScrollBarPart gives None when the
    // arrow is redrawn and handlers of the closing messages see no tracking in progress.
    const Tracking ended = *tracking;
    ResetScrollBarTracking();
    if (IsArrow(ended.part)) DrawScrollBar(ended.window, ended.bar);
    if (ended.part == ScrollBarPart::Thumb) SendScroll(ended, SB_THUMBPOSITION, ended.trackedPos);
    SendScroll(ended, SB_ENDSCROLL, 0);
}

ScrollBarPart PressedScrollBarPart(HWND handle, INT16 bar) {
    if (!tracking || tracking->window != handle || tracking->bar != bar || !tracking->pointerOnPart ||
        !IsArrow(tracking->part))
        return ScrollBarPart::None;
    return tracking->part;
}

void ResetScrollBarTracking() {
    // Zero means no timer was started, as for a thumb drag.
    if (tracking && tracking->repeatTimer != 0) KillSystemTimer(tracking->repeatTimer);
    tracking.reset();
}

}  // namespace platform::user
