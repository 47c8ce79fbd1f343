// The selection modes, as the MultiSelect property holds them, and the key
// state that selection reads while a message is handled.
#pragma once

#include "view/win16.h"

namespace klova {

constexpr BYTE MULTISELECT_NONE = 0;
constexpr BYTE MULTISELECT_SIMPLE = 1;
constexpr BYTE MULTISELECT_EXTENDED = 2;

// Down as the window system reports it now (VK_SHIFT, VK_CONTROL, VK_LBUTTON).
inline bool IsKeyHeld(INT16 virtualKey) {
    return GetKeyState(virtualKey) < 0;
}

}  // namespace klova
