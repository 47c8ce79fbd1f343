#include "view/parent_background.h"

HBRUSH RequestBackgroundBrush(HWND window, HDC dc) {
    return LOWORD(static_cast<DWORD>(SendMessage(GetParent(window), WM_CTLCOLOR, dc, MAKELONG(window, 0))));
}
