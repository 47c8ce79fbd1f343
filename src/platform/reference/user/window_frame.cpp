/*
 * Computes where a window's border, client area and bars lie, and where the window sits in its
 * framebuffer and on the screen. The rectangles build on each other from InsideBorder inwards,
 * while the origins and the clip climb the chain of parents. Nothing is cached, so results follow
 * the window's current size, style and bars.
 */
#include "platform/reference/user/window_frame.h"

#include <algorithm>

#include "platform/reference/user/rectangles.h"

namespace platform::user {

namespace {

int BorderWidth(const Window& window) {
    return (window.style & WS_BORDER) != 0 ? 1 : 0;
}

}  // namespace

RECT InsideBorder(const Window& window) {
    const int border = BorderWidth(window);
    // The max keeps a window smaller than its borders from giving an inverted rectangle.
    return MakeRect(border, border, std::max(border, window.width - border), std::max(border, window.height - border));
}

// A bordered 200 by 100 window with both bars has the inside (1, 1, 199, 99) and the client area
// (1, 1, 182, 82).
RECT ClientRectInWindow(const Window& window) {
    RECT client = InsideBorder(window);
    if (window.bars[SB_VERT].shown)
        client.right = static_cast<INT16>(std::max<int>(client.left, client.right - SCROLL_BAR_SIZE));
    if (window.bars[SB_HORZ].shown)
        client.bottom = static_cast<INT16>(std::max<int>(client.top, client.bottom - SCROLL_BAR_SIZE));
    return client;
}

RECT ScrollBarRectInWindow(const Window& window, INT16 bar) {
    const RECT inside = InsideBorder(window);
    const RECT client = ClientRectInWindow(window);
    // A bar fills the strip between client area and border, and stops where the client area does:
    // in that window the vertical one is (182, 1, 199, 82).
    if (bar == SB_VERT) return MakeRect(client.right, client.top, inside.right, client.bottom);
    return MakeRect(client.left, client.bottom, client.right, inside.bottom);
}

RECT CornerRectInWindow(const Window& window) {
    const RECT inside = InsideBorder(window);
    const RECT client = ClientRectInWindow(window);
    return MakeRect(client.right, client.bottom, inside.right, inside.bottom);
}

const Window& TopLevelAncestor(const Window& window) {
    const Window* top = &window;
    while (top->parent != 0) top = LookUpWindow(top->parent);
    return *top;
}

POINT FramebufferOrigin(const Window& window) {
    // A top-level window's own x and y are left out here; ScreenOrigin adds them.
    if (window.parent == 0) return POINT{0, 0};
    // The parent must still exist, as the lookup is not tested.
    const Window& parent = *LookUpWindow(window.parent);
    const POINT parentOrigin = FramebufferOrigin(parent);
    const RECT parentClient = ClientRectInWindow(parent);
    return POINT{static_cast<INT16>(parentOrigin.x + parentClient.left + window.x),
                 static_cast<INT16>(parentOrigin.y + parentClient.top + window.y)};
}

POINT ScreenOrigin(const Window& window) {
    const Window& top = TopLevelAncestor(window);
    const POINT origin = FramebufferOrigin(window);
    return POINT{static_cast<INT16>(top.x + origin.x), static_cast<INT16>(top.y + origin.y)};
}

RECT AncestorsClip(const Window& window) {
    const Window& top = TopLevelAncestor(window);
    // Starts from the top-level window's whole outer rectangle. The window's own area is not
    // applied; TargetOf adds that.
    RECT clip = MakeRect(0, 0, top.width, top.height);
    for (HWND above = window.parent; above != 0;) {
        const Window& ancestor = *LookUpWindow(above);
        const POINT origin = FramebufferOrigin(ancestor);
        clip = Intersection(clip, Offset(ClientRectInWindow(ancestor), origin.x, origin.y));
        above = ancestor.parent;
    }
    return clip;
}

}  // namespace platform::user
