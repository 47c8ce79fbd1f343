#include "platform/common/user/input_state.h"
#include "platform/common/user/timers.h"
#include "platform/reference/user/focus.h"
#include "platform/reference/user/mouse.h"
#include "platform/reference/user/window_classes.h"
#include "platform/reference/user/window_store.h"

namespace platform::user {

// Puts the window system back to its starting state by resetting each part in turn, with windows
// cleared before the window classes.
void Reset() {
    ResetMouse();
    ResetTimers();
    ResetFocus();
    ResetInputState();
    ResetWindowStore();
    ResetWindowClasses();
}

}  // namespace platform::user
