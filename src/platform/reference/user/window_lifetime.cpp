// Creating and destroying windows.
#include <algorithm>
#include <cstring>

#include "platform/common/user/timers.h"
#include "platform/reference/user/focus.h"
#include "platform/reference/user/non_client.h"
#include "platform/reference/user/rectangles.h"
#include "platform/reference/user/window_classes.h"
#include "platform/reference/user/window_frame.h"

namespace platform::user {

namespace {

// A bar asked for by the style starts shown with the range 0..100.
ScrollBarState InitialScrollBar(DWORD style, DWORD askingStyle) {
    if ((style & askingStyle) == 0) return ScrollBarState{};
    return ScrollBarState{0, 100, 0, true};
}

// The windows go without further messages.
void DiscardWindowTree(HWND root) {
    // WindowTree returns a list of its own, so removing windows does not disturb the loop.
    for (const HWND handle : WindowTree(root)) {
        KillWindowTimers(handle);
        ForgetFocus(handle);
        RemoveWindow(handle);
    }
}

}  // namespace

// Adds the window to the store, draws its frame, then sends WM_CREATE and WM_SIZE. Returns 0 for
// an unknown class or parent, when the handles have run out, when WM_CREATE answers -1, or when a
// handler destroys the window.
HWND CreateWindow(const std::string& className, DWORD style, INT16 x, INT16 y, INT16 width, INT16 height, HWND parent) {
    const WindowClass* windowClass = LookUpClass(className);
    if (windowClass == nullptr || (parent != 0 && !IsWindow(parent))) return 0;
    Window window;
    window.parent = parent;
    window.style = style;
    // What the window needs is copied from the class, so it does not depend on the class list
    // afterwards.
    window.className = windowClass->name;
    window.classStyle = windowClass->style;
    window.procedure = windowClass->procedure;
    window.x = x;
    window.y = y;
    window.width = std::max<INT16>(width, 0);
    window.height = std::max<INT16>(height, 0);
    window.bars[SB_HORZ] = InitialScrollBar(style, WS_HSCROLL);
    window.bars[SB_VERT] = InitialScrollBar(style, WS_VSCROLL);
    // Only a top-level window owns pixels; a child draws into its top-level ancestor's
    // framebuffer.
    if (parent == 0) {
        window.framebuffer = std::make_unique<gdi::Framebuffer>();
        window.framebuffer->Resize(window.width, window.height, GetSysColor(COLOR_WINDOW));
    }
    const Window* added = AddWindow(std::move(window));
    if (added == nullptr) return 0;
    // From here on only the handle is kept, since a message handler may remove the window and
    // leave the pointer dangling.
    const HWND handle = added->handle;
    DrawNonClient(handle);
    InvalidateRect(handle, nullptr, 1);

    // A refused window goes without WM_DESTROY.
    if (SendMessage(handle, WM_CREATE, 0, 0) == -1) {
        DiscardWindowTree(handle);
        return 0;
    }
    if (!IsWindow(handle)) return 0;  // destroyed while being created
    RECT client;
    user::GetClientRect(handle, &client);  // qualified: the seam has one too
    // The client size is packed with width in the low word and height in the high word.
    SendMessage(handle, WM_SIZE, 0, static_cast<LPARAM>(MAKELONG(client.right, client.bottom)));
    return IsWindow(handle) ? handle : 0;
}

// Works in passes over the tree: mark, drop the focus, notify, remove. The windows still exist
// while WM_DESTROY is handled, parents before children.
BOOL DestroyWindow(HWND handle) {
    Window* window = LookUpWindow(handle);
    // The flag makes a second call from a WM_DESTROY handler return 0 instead of starting again.
    if (window == nullptr || window->destroying) return 0;
    const std::vector<HWND> tree = WindowTree(handle);
    // The whole tree is marked before the first message, so handlers cannot start destroying a
    // descendant separately.
    for (const HWND inside : tree) LookUpWindow(inside)->destroying = true;
    for (const HWND inside : tree)
        if (inside == GetFocus()) SetFocus(0);
    for (const HWND inside : tree) SendMessage(inside, WM_DESTROY, 0, 0);

    // An ancestor's destruction, asked for in answer to WM_DESTROY, may have
    // taken this window along already.
    window = LookUpWindow(handle);
    if (window == nullptr) return 1;
    if (window->parent != 0) {
        // The window's x and y are already in the parent's client coordinates, as the update area
        // must be. This has to come before the removal, which ends the window's data.
        const RECT area = MakeRect(window->x, window->y, window->x + window->width, window->y + window->height);
        InvalidateRect(window->parent, &area, 1);
    }
    // Gathers the tree again, so windows created under this one by the handlers go as well.
    DiscardWindowTree(handle);
    return 1;
}

BOOL IsWindow(HWND handle) {
    return LookUpWindow(handle) != nullptr ? 1 : 0;
}

HWND GetParent(HWND handle) {
    const Window* window = LookUpWindow(handle);
    return window != nullptr ? window->parent : 0;
}

INT16 GetClassName(HWND handle, LPSTR className, INT16 maxCount) {
    const Window* window = LookUpWindow(handle);
    if (window == nullptr || maxCount <= 0) return 0;
    // One place is kept for the terminator: a maxCount of 5 cuts "ListBox" to "List" and returns
    // 4.
    const std::size_t length = std::min<std::size_t>(window->className.size(), static_cast<std::size_t>(maxCount - 1));
    std::memcpy(className, window->className.data(), length);
    className[length] = '\0';
    return static_cast<INT16>(length);
}

DWORD GetWindowStyle(HWND handle) {
    const Window* window = LookUpWindow(handle);
    return window != nullptr ? window->style : 0;
}

}  // namespace platform::user
