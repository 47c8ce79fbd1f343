// SDL's events as the viewer's input.
#pragma once

#include <SDL.h>

#include "viewer_input.h"

namespace view {

// The event as input; Other for an event the viewer has no use for.
ViewerInput InputOf(const SDL_Event& event);

}  // namespace view
