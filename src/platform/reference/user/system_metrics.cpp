// System metrics and colours, at Windows 3.1's defaults.
#include "platform/common/user/user.h"
#include "platform/reference/user/window_frame.h"

namespace platform::user {

// An index not listed gives 0, which a caller cannot tell from a real metric of 0.
INT16 GetSystemMetrics(INT16 index) {
    switch (index) {
        case SM_CXVSCROLL:
        case SM_CYHSCROLL:
        case SM_CYVSCROLL:
        case SM_CXHSCROLL:
        case SM_CYVTHUMB:
        case SM_CXHTHUMB:
            // One constant serves thickness, arrow and thumb, and LayOutScrollBar uses the same
            // one, so callers that compute with these metrics agree with the bar's real layout.
            return SCROLL_BAR_SIZE;
        case SM_CXBORDER:
        case SM_CYBORDER:
            return 1;
        case SM_CXDOUBLECLK:
        case SM_CYDOUBLECLK:
            return 4;
        default:
            return 0;
    }
}

// Colours are fixed, so the same index gives the same answer on every call. CreateWindow takes the
// first fill of a new framebuffer from COLOR_WINDOW here, which is white. An unlisted index gives
// black rather than an error.
COLORREF GetSysColor(INT16 index) {
    const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0);
    const COLORREF lightGrey = RGB(192, 192, 192), darkGrey = RGB(128, 128, 128), navy = RGB(0, 0, 128);
    switch (index) {
        case COLOR_SCROLLBAR:
        case COLOR_BACKGROUND:
        case COLOR_ACTIVEBORDER:
        case COLOR_INACTIVEBORDER:
        case COLOR_BTNFACE:
            return lightGrey;
        case COLOR_ACTIVECAPTION:
        case COLOR_HIGHLIGHT:
            return navy;
        case COLOR_INACTIVECAPTION:
        case COLOR_MENU:
        case COLOR_WINDOW:
        case COLOR_CAPTIONTEXT:
        case COLOR_APPWORKSPACE:
        case COLOR_HIGHLIGHTTEXT:
        case COLOR_BTNHIGHLIGHT:
            return white;
        case COLOR_BTNSHADOW:
        case COLOR_GRAYTEXT:
            return darkGrey;
        default:  // frame, menu, window, button and inactive caption texts
            return black;
    }
}

}  // namespace platform::user
