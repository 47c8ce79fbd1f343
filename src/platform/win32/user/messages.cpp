// Messages between the two worlds. What the 16-bit side sends goes through
// the real SendMessage and reaches the window's 16-bit procedure as it was
// sent; what Windows itself sends is put into its 16-bit form first, and
// what the 16-bit side has no use for is left to DefWindowProc.
#include <optional>

#include "platform/common/user/timers.h"
#include "platform/win32/user/dispatcher.h"
#include "platform/win32/user/message_forms.h"
#include "platform/win32/user/window_store.h"

namespace win32::user {
namespace {

constexpr UINT WM_NCDESTROY = 0x0082;

// The message the 16-bit side is sending now, to be delivered unchanged.
struct Sent {
    native::Window real;
    unsigned message;
};
std::optional<Sent> sending;

std::intptr_t Dispatch(native::Window real, unsigned message, std::uintptr_t wParam, std::intptr_t lParam,
                       bool& handled) {
    const bool raw = sending && sending->real == real && sending->message == message;
    if (raw) sending.reset();
    HWND handle = HandleOf(real);
    if (handle == 0) {
        BindPending(real);
        handle = HandleOf(real);
    }
    if (handle == 0) return 0;
    if (message == WM_NCDESTROY) {
        platform::user::KillWindowTimers(handle);
        ForgetWindow(handle);
        return 0;
    }
    // Timers fire from the platform's clock, never from the real queue.
    if (!raw && message == WM_TIMER) {
        handled = true;
        return 0;
    }
    if (!raw && !Delivered(message)) return 0;
    const WindowEntry* entry = Find(handle);
    if (entry == nullptr) return 0;
    const WNDPROC procedure = entry->procedure;
    const Message16 sent =
        raw ? Message16{static_cast<UINT>(message), static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam)}
            : From32(message, wParam, lParam);
    handled = true;
    return procedure(handle, sent.message, sent.wParam, sent.lParam);
}

}  // namespace

void InstallDispatcher() {
    native::SetDispatcher(Dispatch);
}

}  // namespace win32::user

namespace platform::user {

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const win32::native::Window real = win32::user::RealOf(window);
    if (real == nullptr) return 0;
    win32::user::sending = win32::user::Sent{real, message};
    const std::intptr_t answer = win32::native::SendMessage(real, message, wParam, lParam);
    win32::user::sending.reset();
    return static_cast<LRESULT>(answer);
}

}  // namespace platform::user
