// The keys held and where the cursor is, as whoever drives input set them.
#pragma once

#include "view/win16.h"

namespace platform::user {

// The key-state word of mouse messages: MK_LBUTTON, MK_SHIFT, MK_CONTROL.
WPARAM MouseKeyState();
void ResetInputState();

}  // namespace platform::user
