// A press on a scroll bar and what follows until the button is released: the
// bar takes every mouse move and the release, wherever the pointer goes, and
// tells its window with WM_VSCROLL or WM_HSCROLL.
#pragma once

#include "platform/reference/user/scroll_bar_layout.h"

namespace platform::user {

void BeginScrollBarTracking(HWND, INT16 bar, POINT screen);
bool TrackingScrollBar();
void TrackScrollBar(POINT screen);
void EndScrollBarTracking(POINT screen);
// The arrow drawn pushed in: the one held, while the pointer is over it.
ScrollBarPart PressedScrollBarPart(HWND, INT16 bar);
void ResetScrollBarTracking();

}  // namespace platform::user
