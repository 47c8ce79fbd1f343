// The window with the keyboard focus.
#pragma once

#include "view/win16.h"

namespace platform::user {

// A window that goes away loses the focus without messages.
void ForgetFocus(HWND);
void ResetFocus();

}  // namespace platform::user
