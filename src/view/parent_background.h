// The parent window decides the control's background: asked with
// WM_CTLCOLOR at every paint, it sets the context's text and background
// colours and answers the brush, which stays the parent's.
#pragma once

#include "view/win16.h"

namespace klova {

HBRUSH RequestBackgroundBrush(HWND window, HDC dc);

}  // namespace klova
