// The keys of the viewer, by the virtual-key codes in which both systems'
// windows tell them (ViewerInput::key): the seam's own, and the few more the
// viewer's own keys need.
#pragma once

#include "view/win16.h"

namespace view {

inline constexpr INT16 VK_BACK = 0x08;
inline constexpr INT16 VK_F3 = 0x72;
// A letter's key has the code of its capital.
inline constexpr INT16 VK_A = 'A';
inline constexpr INT16 VK_C = 'C';
inline constexpr INT16 VK_F = 'F';
inline constexpr INT16 VK_G = 'G';
inline constexpr INT16 VK_L = 'L';
inline constexpr INT16 VK_R = 'R';

// A caret, page or space key, which goes to the control.
bool IsControlKey(int virtualKey);

}  // namespace view
