/*
 * Picks which of Windows' own messages go on to a 16-bit procedure and rewrites their parameters.
 * One table backs both the list and the membership test. From32 does not consult that table, so
 * the dispatcher asks Delivered first.
 */
#include "platform/win32/user/message_forms.h"

#include <algorithm>

#include "platform/win32/user/window_store.h"

namespace win32::user {
namespace {

constexpr UINT DELIVERED[] = {WM_CREATE,     WM_DESTROY,     WM_SIZE,      WM_SETFOCUS,     WM_KILLFOCUS, WM_PAINT,
                              WM_CANCELMODE, WM_KEYDOWN,     WM_KEYUP,     WM_CHAR,         WM_HSCROLL,   WM_VSCROLL,
                              WM_MOUSEMOVE,  WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK};

HWND Handle16(std::uintptr_t real) {
    return HandleOf(reinterpret_cast<native::Window>(real));
}

}  // namespace

std::span<const UINT> DeliveredMessages() {
    return DELIVERED;
}

bool Delivered(unsigned message) {
    return std::find(std::begin(DELIVERED), std::end(DELIVERED), message) != std::end(DELIVERED);
}

Message16 From32(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    const auto message16 = static_cast<UINT>(message);
    switch (message) {
        case WM_CREATE:
            return {WM_CREATE, 0, 0};
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            return {message16, Handle16(wParam), 0};
        case WM_HSCROLL:
        // Both halves of wParam are used: 0x00320005 gives code 5 and position 50, and a bar with
        // handle 0x1000 makes lParam 0x10000032. A window's own standard bar comes with lParam 0,
        // which stays handle 0.
        case WM_VSCROLL: {
            const WORD code = static_cast<WORD>(wParam & 0xFFFF);
            const WORD position = static_cast<WORD>((wParam >> 16) & 0xFFFF);
            const HWND bar = Handle16(static_cast<std::uintptr_t>(lParam));
            return {message16, code, static_cast<LPARAM>(MAKELONG(position, bar))};
        }
        default:
            return {message16, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam)};
    }
}

}  // namespace win32::user
