/*
 * Puts all window-side state back to its start by resetting each module in turn, the window store
 * before the classes.
 */
#include "platform/user/focus.h"
#include "platform/user/input_state.h"
#include "platform/user/mouse.h"
#include "platform/user/timers.h"
#include "platform/user/window_classes.h"
#include "platform/user/window_store.h"

namespace platform::user {

void Reset() {
    ResetMouse();
    ResetTimers();
    ResetFocus();
    ResetInputState();
    ResetWindowStore();
    ResetWindowClasses();
}

}  // namespace platform::user
