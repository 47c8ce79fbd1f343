// What a paint takes for its context from the windows: the control's font
// (its Font, or the system font while it has none), selected or measured,
// and the background brush that the parent decides: asked with WM_CTLCOLOR
// at every paint, the parent sets the context's text and background colours
// and answers the brush, which stays the parent's.
#pragma once

#include "view/win16.h"

namespace klova {

// Answers the object it replaced in the context.
HGDIOBJ SelectControlFont(HDC dc, HFONT font);

// Measures the text metrics of the control's font into LastMetrics.
void MeasureControlFont(HWND window, HFONT font);

HBRUSH RequestBackgroundBrush(HWND window, HDC dc);

}  // namespace klova
