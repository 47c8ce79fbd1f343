// The messages Windows itself sends that the control and the host hear, and
// the 16-bit form each takes on its way to the window's 16-bit procedure.
#pragma once

#include <cstdint>
#include <span>

#include "view/win16.h"

namespace win32::user {

struct Message16 {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;

    bool operator==(const Message16&) const = default;
};

// Every message of Windows' own that reaches a 16-bit procedure; Windows'
// others go to DefWindowProc.
std::span<const UINT> DeliveredMessages();
bool Delivered(unsigned message);

// A delivered message in its 16-bit form: window handles are the 16-bit ones
// (0 for a window of none of ours), WM_HSCROLL and WM_VSCROLL carry the code
// in wParam and the position and the bar in lParam, WM_CREATE carries no
// structure; the others keep their parameters.
Message16 From32(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

}  // namespace win32::user
