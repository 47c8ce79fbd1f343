// Which presses make double clicks, for both platforms' mouse input: a second
// press within 500 ms of clock time and at most 2 pixels from the first
// (SM_CXDOUBLECLK and SM_CYDOUBLECLK wide, centred on it), on the same window,
// whose class has CS_DBLCLKS. A third press starts over.
#pragma once

#include "view/win16.h"

namespace platform::user {

// The message of a press at a screen point on the window's client area:
// WM_LBUTTONDBLCLK or WM_LBUTTONDOWN.
UINT PressMessage(HWND window, WORD classStyle, POINT screen);
// A press that reached no client area: the next one starts over.
void ForgetPress();

}  // namespace platform::user
