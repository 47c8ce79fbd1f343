// The window system back to its first state. The real windows left go
// without a word to their 16-bit procedures, as on the reference platform.
#include "platform/common/user/double_click.h"
#include "platform/common/user/input_state.h"
#include "platform/common/user/timers.h"
#include "platform/win32/user/dispatcher.h"
#include "platform/win32/user/window_classes.h"
#include "platform/win32/user/window_store.h"

namespace platform::user {

void Reset() {
    win32::user::InstallDispatcher();
    std::vector<win32::native::Window> left;
    for (const HWND window : win32::user::AllHandles()) left.push_back(win32::user::RealOf(window));
    win32::user::ResetWindowTable();
    for (const win32::native::Window real : left)
        if (win32::native::IsWindow(real)) win32::native::DestroyWindow(real);
    win32::user::ResetClasses();
    ResetTimers();
    ForgetPress();
    ResetInputState();
}

}  // namespace platform::user
