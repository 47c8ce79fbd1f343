/*
 * Readies a context for drawing and measures fonts into the shared LastMetrics, which each
 * measuring overwrites.
 */
#include "view/drawing_context.h"

#include "store/library_values.h"

namespace klova {

HGDIOBJ SelectControlFont(HDC dc, HFONT font) {
    return SelectObject(dc, font != 0 ? font : GetStockObject(SYSTEM_FONT));
}

// Measures on a context of its own, so one the caller is drawing on keeps its font.
void MeasureControlFont(HWND window, HFONT font) {
    const HDC dc = GetDC(window);
    const HGDIOBJ previous = SelectControlFont(dc, font);
    GetTextMetrics(dc, &LastMetrics);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
}

HBRUSH RequestBackgroundBrush(HWND window, HDC dc) {
    // The brush is a 16-bit handle, carried in the low word of the answer.
    return LOWORD(static_cast<DWORD>(SendMessage(GetParent(window), WM_CTLCOLOR, dc, MAKELONG(window, 0))));
}

}  // namespace klova
