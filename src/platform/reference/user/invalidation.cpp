// Which windows need painting, and sending them WM_PAINT.
#include "platform/reference/user/non_client.h"
#include "platform/reference/user/rectangles.h"
#include "platform/reference/user/window_store.h"

namespace platform::user {

void InvalidateRect(HWND handle, const RECT* rect, BOOL /*erase: there is no background erasing*/) {
    Window* window = LookUpWindow(handle);
    if (window == nullptr) return;
    RECT client;
    user::GetClientRect(handle, &client);  // qualified: the seam has one too
    // Cutting to the client area keeps updateRect inside it; a rectangle wholly outside marks
    // nothing.
    const RECT area = rect != nullptr ? Intersection(*rect, client) : client;
    if (IsEmpty(area)) return;
    // One rectangle stands for all pending areas: (0,0,10,10) and (20,20,30,30) become
    // (0,0,30,30), the gap included.
    window->updateRect = window->needsPaint ? BoundingUnion(window->updateRect, area) : area;
    window->needsPaint = true;
}

void ValidateRect(HWND handle, const RECT* rect) {
    Window* window = LookUpWindow(handle);
    if (window == nullptr || !window->needsPaint) return;
    // Validating only part of updateRect leaves all of it pending, since the remainder may not be
    // a rectangle.
    if (rect != nullptr && !Covers(*rect, window->updateRect)) return;
    window->needsPaint = false;
    window->updateRect = RECT{0, 0, 0, 0};
}

bool NeedsPaint(HWND handle) {
    const Window* window = LookUpWindow(handle);
    return window != nullptr && window->needsPaint;
}

namespace {

void PaintWindow(HWND handle) {
    SendMessage(handle, WM_PAINT, 0, 0);
    // The tree is read after WM_PAINT because the procedure may have changed it. The first entry
    // is skipped as the window itself; what it painted may lie over those below, so they are drawn
    // again.
    const std::vector<HWND> tree = WindowTree(handle);
    for (auto below = tree.begin() + 1; below != tree.end(); ++below) {
        DrawNonClient(*below);
        InvalidateRect(*below, nullptr, 1);
    }
}

}  // namespace

void UpdateWindow(HWND handle) {
    if (NeedsPaint(handle)) PaintWindow(handle);
}

void DispatchPaints() {
    for (const HWND handle : AllWindows()) UpdateWindow(handle);
}

}  // namespace platform::user
