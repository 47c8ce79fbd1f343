// Rectangles and coordinates as callers see them.
#include "platform/reference/user/drawing_target.h"
#include "platform/reference/user/rectangles.h"
#include "platform/reference/user/window_frame.h"

namespace platform::user {

// Gives the outer rectangle in screen coordinates, border and bars included. An unknown handle
// gives an all-zero rectangle, the same as an empty window at the screen's origin.
void GetWindowRect(HWND handle, RECT* rect) {
    const Window* window = LookUpWindow(handle);
    if (window == nullptr) {
        *rect = RECT{0, 0, 0, 0};
        return;
    }
    const POINT origin = ScreenOrigin(*window);
    *rect = MakeRect(origin.x, origin.y, origin.x + window->width, origin.y + window->height);
}

// The rectangle is moved to start at 0, 0, so right and bottom are the client area's width and
// height.
void GetClientRect(HWND handle, RECT* rect) {
    const Window* window = LookUpWindow(handle);
    if (window == nullptr) {
        *rect = RECT{0, 0, 0, 0};
        return;
    }
    const RECT client = ClientRectInWindow(*window);
    *rect = MakeRect(0, 0, Width(client), Height(client));
}

namespace {

// The client area's top-left corner on the screen.
bool ClientScreenOrigin(HWND handle, POINT* origin) {
    const Window* window = LookUpWindow(handle);
    if (window == nullptr) return false;
    const POINT outer = ScreenOrigin(*window);
    const RECT client = ClientRectInWindow(*window);
    *origin = POINT{static_cast<INT16>(outer.x + client.left), static_cast<INT16>(outer.y + client.top)};
    return true;
}

}  // namespace

// Leaves the point as it was when the handle is unknown. With a bordered top-level window at (100,
// 50) the client area starts at (101, 51), so the screen point (111, 61) becomes (10, 10).
BOOL ScreenToClient(HWND handle, POINT* point) {
    POINT origin;
    if (!ClientScreenOrigin(handle, &origin)) return 0;
    *point = POINT{static_cast<INT16>(point->x - origin.x), static_cast<INT16>(point->y - origin.y)};
    return 1;
}

BOOL ClientToScreen(HWND handle, POINT* point) {
    POINT origin;
    if (!ClientScreenOrigin(handle, &origin)) return 0;
    *point = POINT{static_cast<INT16>(point->x + origin.x), static_cast<INT16>(point->y + origin.y)};
    return 1;
}

namespace {

// The origin is that of the whole area, even where ancestors hide part of it; only the clip
// shrinks, so drawing coordinates do not shift. The framebuffer pointer is borrowed from the
// top-level window and must not be used after that window is removed.
DrawingTarget TargetOf(const Window& window, const RECT& areaInWindow) {
    const POINT origin = FramebufferOrigin(window);
    const RECT area = Offset(areaInWindow, origin.x, origin.y);
    return DrawingTarget{TopLevelAncestor(window).framebuffer.get(), POINT{area.left, area.top},
                         Intersection(area, AncestorsClip(window))};
}

}  // namespace

DrawingTarget GetDrawingTarget(HWND handle) {
    const Window* window = LookUpWindow(handle);
    if (window == nullptr) return DrawingTarget{};
    return TargetOf(*window, ClientRectInWindow(*window));
}

// Covers the outer rectangle, so border and scroll bars can be drawn too, which GetDrawingTarget's
// clip leaves out.
DrawingTarget GetWindowTarget(HWND handle) {
    const Window* window = LookUpWindow(handle);
    if (window == nullptr) return DrawingTarget{};
    return TargetOf(*window, MakeRect(0, 0, window->width, window->height));
}

}  // namespace platform::user
