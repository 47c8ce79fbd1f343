// Windows made and destroyed by USER32 under 16-bit handles, and what they are.
#include <algorithm>
#include <cstring>

#include "platform/win32/user/window_classes.h"
#include "platform/win32/user/window_store.h"

namespace platform::user {
namespace {

namespace native = win32::native;
using win32::user::RealOf;

// The mask works both ways: it limits the styles passed on at creation and those GetWindowStyle
// reports.
constexpr DWORD KEPT_STYLES = WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL;

// A bar asked for by style starts with the range 0 to 100 at position 0, the default Windows gives
// a standard bar.
ScrollBarState InitialScrollBar(DWORD style, DWORD askingStyle) {
    if ((style & askingStyle) == 0) return ScrollBarState{};
    return ScrollBarState{0, 100, 0, true};
}

}  // namespace

HWND CreateWindow(const std::string& className, DWORD style, INT16 x, INT16 y, INT16 width, INT16 height, HWND parent) {
    const WindowClass* windowClass = win32::user::LookUpClass(className);
    if (windowClass == nullptr || (parent != 0 && !IsWindow(parent))) return 0;
    win32::user::WindowEntry entry;
    entry.procedure = windowClass->procedure;
    entry.classStyle = windowClass->style;
    entry.className = windowClass->name;
    entry.bars[SB_HORZ] = InitialScrollBar(style, WS_HSCROLL);
    entry.bars[SB_VERT] = InitialScrollBar(style, WS_VSCROLL);
    // The entry must be in the table before the real window is made: Windows sends messages during
    // creation, and the dispatcher binds the pending entry at the first of them so that WM_CREATE
    // finds its procedure.
    const HWND handle = win32::user::ReserveWindow(entry);
    if (handle == 0) return 0;
    const native::Window real =
        native::CreateWindowOf(windowClass->name, style & KEPT_STYLES, x, y, std::max<INT16>(width, 0),
                               std::max<INT16>(height, 0), RealOf(parent));
    // Removes the entry if creation ended without any message binding it.
    win32::user::DropPending();
    // The window can be destroyed while it is being created, and its entry is then already gone,
    // so the handle is checked again.
    return real != nullptr && IsWindow(handle) ? handle : 0;
}

// The table entry is not erased here; the dispatcher does that when WM_NCDESTROY arrives.
BOOL DestroyWindow(HWND window) {
    const native::Window real = RealOf(window);
    return real != nullptr && native::DestroyWindow(real) ? 1 : 0;
}

BOOL IsWindow(HWND window) {
    const native::Window real = RealOf(window);
    return real != nullptr && native::IsWindow(real) ? 1 : 0;
}

HWND GetParent(HWND window) {
    const native::Window real = RealOf(window);
    return real != nullptr ? win32::user::HandleOf(native::GetParent(real)) : 0;
}

DWORD GetWindowStyle(HWND window) {
    const native::Window real = RealOf(window);
    return real != nullptr ? native::GetWindowStyle(real) & KEPT_STYLES : 0;
}

INT16 GetClassName(HWND window, LPSTR className, INT16 maxCount) {
    const win32::user::WindowEntry* entry = win32::user::Find(window);
    if (entry == nullptr || maxCount <= 0) return 0;
    const std::string& name = entry->className;
    // maxCount includes the terminator: with 5, the name "Button" is cut to "Butt" and 4 is
    // returned.
    const std::size_t length = std::min<std::size_t>(name.size(), static_cast<std::size_t>(maxCount - 1));
    std::memcpy(className, name.data(), length);
    className[length] = '\0';
    return static_cast<INT16>(length);
}

}  // namespace platform::user
