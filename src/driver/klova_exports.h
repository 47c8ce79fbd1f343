// The Klova library's exported functions for Basic programs, looked up by
// name in the loaded library and called as a Basic program declares them:
// the control's window where a control is meant, texts and buffers as far
// addresses.
#pragma once

#include "view/win16.h"

namespace driver {

class KlovaExports {
public:
    // Throws std::runtime_error when the library lacks one of them.
    explicit KlovaExports(HINSTANCE library);

    INT16 AddLine(HWND window, SEGPTR text) const { return addLine_(window, text); }
    INT16 AdjustColor(HWND window, INT16 which, INT16 red, INT16 green, INT16 blue) const {
        return adjustColor_(window, which, red, green, blue);
    }
    INT16 SelectRange(HWND window, INT16 select, LONG first, LONG last) const {
        return selectRange_(window, select, first, last);
    }
    INT16 GetVersion(SEGPTR buffer) const { return getVersion_(buffer); }

private:
    INT16 (*addLine_)(HWND, SEGPTR);
    INT16 (*adjustColor_)(HWND, INT16, INT16, INT16, INT16);
    INT16 (*selectRange_)(HWND, INT16, LONG, LONG);
    INT16 (*getVersion_)(SEGPTR);
};

}  // namespace driver
