#include "platform/reference/user/window_store.h"

namespace platform::user {

LRESULT SendMessage(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    const Window* window = LookUpWindow(handle);
    if (window == nullptr) return 0;
    // The procedure may destroy the window; nothing of it is used afterwards.
    const WNDPROC procedure = window->procedure;
    return procedure(handle, message, wParam, lParam);
}

}  // namespace platform::user
