#include "platform/reference/user/frame_change.h"

#include <algorithm>

#include "platform/common/user/uncovered_area.h"
#include "platform/reference/user/drawing_target.h"
#include "platform/reference/user/non_client.h"
#include "platform/reference/user/rectangles.h"
#include "platform/reference/user/window_frame.h"

namespace platform::user {

namespace {

RECT OuterRect(const Window& window) {
    return MakeRect(window.x, window.y, window.x + window.width, window.y + window.height);
}

// Pixels keep their place from the top-left corner; new ones are window white.
void ResizeKeepingPixels(gdi::Framebuffer& framebuffer, int width, int height) {
    gdi::Framebuffer resized;
    resized.Resize(width, height, GetSysColor(COLOR_WINDOW));
    const int keptWidth = std::min(width, framebuffer.width);
    for (int y = 0; y < std::min(height, framebuffer.height); ++y)
        for (int x = 0; x < keptWidth; ++x) resized.Set(x, y, framebuffer.At(x, y));
    framebuffer = std::move(resized);
}

// A class asks with CS_HREDRAW / CS_VREDRAW for all of it when the client
// width / height changes; otherwise only what grew needs painting.
void InvalidateResizedClient(HWND handle, const Window& window, const RECT& before, const RECT& after) {
    const int oldWidth = Width(before), oldHeight = Height(before);
    const int newWidth = Width(after), newHeight = Height(after);
    if (((window.classStyle & CS_HREDRAW) != 0 && newWidth != oldWidth) ||
        ((window.classStyle & CS_VREDRAW) != 0 && newHeight != oldHeight)) {
        InvalidateRect(handle, nullptr, 1);
        return;
    }
    const RECT right = MakeRect(oldWidth, 0, newWidth, newHeight);
    const RECT below = MakeRect(0, oldHeight, newWidth, newHeight);
    if (!IsEmpty(right)) InvalidateRect(handle, &right, 1);
    if (!IsEmpty(below)) InvalidateRect(handle, &below, 1);
}

// Erases a rectangle of the window's client area to window white, as
// erasing the background would.
void EraseToWindowColour(const DrawingTarget& target, const RECT& area) {
    const int left = std::max<int>(target.clientOrigin.x + area.left, target.clip.left);
    const int top = std::max<int>(target.clientOrigin.y + area.top, target.clip.top);
    const int right = std::min<int>(target.clientOrigin.x + area.right, target.clip.right);
    const int bottom = std::min<int>(target.clientOrigin.y + area.bottom, target.clip.bottom);
    if (left < right && top < bottom) target.framebuffer->Fill(left, top, right, bottom, GetSysColor(COLOR_WINDOW));
}

// Client area that a frame change uncovers (where a hidden scroll bar was, say)
// is erased; the rest keeps its pixels until the window paints.
void EraseUncoveredClient(HWND handle, const RECT& before, const RECT& after) {
    const DrawingTarget target = GetDrawingTarget(handle);
    if (target.framebuffer == nullptr) return;
    const int oldWidth = Width(before), oldHeight = Height(before);
    const RECT strips[] = {MakeRect(oldWidth, 0, Width(after), Height(after)),
                           MakeRect(0, oldHeight, Width(after), Height(after))};
    for (const RECT& strip : strips) EraseToWindowColour(target, strip);
}

// What a child leaves of its parent is erased there at once and needs
// painting, as Windows erases a parent's uncovered background while the
// child is moved or sized.
void UncoverParent(HWND parent, const RECT& before, const RECT& after) {
    if (Covers(after, before)) return;
    InvalidateRect(parent, &before, 1);
    const DrawingTarget target = GetDrawingTarget(parent);
    if (target.framebuffer == nullptr) return;
    for (const RECT& strip : UncoveredStrips(before, after)) EraseToWindowColour(target, strip);
}

}  // namespace

FrameSnapshot TakeFrameSnapshot(const Window& window) {
    return FrameSnapshot{OuterRect(window), FramebufferOrigin(window), ClientRectInWindow(window)};
}

void ApplyFrameChange(HWND handle, const FrameSnapshot& before, bool wholeClient) {
    Window& window = *LookUpWindow(handle);
    const FrameSnapshot after = TakeFrameSnapshot(window);
    if (window.framebuffer && (Width(before.outer) != window.width || Height(before.outer) != window.height))
        ResizeKeepingPixels(*window.framebuffer, window.width, window.height);

    // Pixels are not carried along when a child moves: it and all inside it
    // are painted again at the new place.
    const bool moved = before.origin.x != after.origin.x || before.origin.y != after.origin.y;
    const bool clientResized =
        Width(before.client) != Width(after.client) || Height(before.client) != Height(after.client);
    if (window.parent != 0) UncoverParent(window.parent, before.outer, after.outer);
    if (moved || wholeClient)
        InvalidateRect(handle, nullptr, 1);
    else
        InvalidateResizedClient(handle, window, before.client, after.client);

    if (!moved && clientResized) EraseUncoveredClient(handle, before.client, after.client);

    const std::vector<HWND> tree = WindowTree(handle);
    for (const HWND inside : tree) {
        if (inside != handle && (moved || clientResized)) InvalidateRect(inside, nullptr, 1);
        DrawNonClient(inside);
    }
    if (clientResized)
        SendMessage(handle, WM_SIZE, 0,
                    static_cast<LPARAM>(
                        MAKELONG(static_cast<WORD>(Width(after.client)), static_cast<WORD>(Height(after.client)))));
}

void SetWindowGeometry(HWND handle, int x, int y, int width, int height) {
    Window& window = *LookUpWindow(handle);
    const FrameSnapshot before = TakeFrameSnapshot(window);
    window.x = static_cast<INT16>(x);
    window.y = static_cast<INT16>(y);
    window.width = static_cast<INT16>(std::max(width, 0));
    window.height = static_cast<INT16>(std::max(height, 0));
    if (window.x == before.outer.left && window.y == before.outer.top && window.width == Width(before.outer) &&
        window.height == Height(before.outer))
        return;
    ApplyFrameChange(handle, before, false);
}

}  // namespace platform::user
