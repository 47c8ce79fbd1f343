// The window system's own pixels of a window: the border, the shown scroll
// bars and the corner between them, drawn straight into the framebuffer.
#pragma once

#include "view/win16.h"

namespace platform::user {

void DrawNonClient(HWND);
void DrawScrollBar(HWND, INT16 bar);  // only while the bar is shown

}  // namespace platform::user
