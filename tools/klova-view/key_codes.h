// The keys the control reacts to, from SDL's key codes to virtual-key codes.
#pragma once

#include <SDL.h>

#include <optional>

#include "view/win16.h"

namespace view {

// The virtual key of a caret, page or space key; none for any other.
std::optional<INT16> ControlKeyOf(SDL_Keycode key);

}  // namespace view
