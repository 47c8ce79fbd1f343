// Selecting the control's font: its Font, or the system font while it has none.
#pragma once

#include "view/win16.h"

namespace klova {

// Answers the object it replaced in the context.
HGDIOBJ SelectControlFont(HDC dc, HFONT font);

// Measures the text metrics of the control's font into LastMetrics.
void MeasureControlFont(HWND window, HFONT font);

}  // namespace klova
