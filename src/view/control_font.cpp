/*
 * Selects the given font, or for 0 a stock one that needs no deleting.
 */
#include "view/control_font.h"

HGDIOBJ SelectControlFont(HDC dc, HFONT font) {
    return SelectObject(dc, font != 0 ? font : GetStockObject(SYSTEM_FONT));
}
