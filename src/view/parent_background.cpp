/*
 * Asks the parent synchronously and keeps only the answer's low word, the brush handle.
 */
#include "view/parent_background.h"

namespace klova {

HBRUSH RequestBackgroundBrush(HWND window, HDC dc) {
    return LOWORD(static_cast<DWORD>(SendMessage(GetParent(window), WM_CTLCOLOR, dc, MAKELONG(window, 0))));
}

}  // namespace klova
