// Mouse input delivered to the window under the pointer.
#pragma once

namespace platform::user {

void ResetMouse();

}  // namespace platform::user
