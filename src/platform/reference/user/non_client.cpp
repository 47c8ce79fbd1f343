/*
 * Paints a window's frame through a canvas cut to the visible part of its outer rectangle, so
 * parts hidden by ancestors stay untouched. Rectangles are worked out in window coordinates and
 * moved by the window's framebuffer origin. DrawNonClient paints the whole frame and ends with the
 * bars; DrawScrollBar can also repaint one bar alone.
 */
#include "platform/reference/user/non_client.h"

#include "platform/reference/user/canvas.h"
#include "platform/reference/user/drawing_target.h"
#include "platform/reference/user/scroll_bar_drawing.h"
#include "platform/reference/user/scroll_bar_tracking.h"
#include "platform/reference/user/window_frame.h"

namespace platform::user {

namespace {

// The framebuffer is dereferenced unchecked, so callers must first make sure that the handle names
// a window.
Canvas WindowCanvas(HWND handle) {
    const DrawingTarget target = GetWindowTarget(handle);
    return Canvas{*target.framebuffer, target.clip};
}

void DrawBorder(const Canvas& canvas, const Window& window, POINT origin) {
    // Built from the full window size, not the clip: a cut-off edge is then left out instead of
    // being drawn at the cut. At x 10 and width 100, the right edge is column 109.
    const RECT outer = MakeRect(origin.x, origin.y, origin.x + window.width, origin.y + window.height);
    const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
    canvas.Fill(MakeRect(outer.left, outer.top, outer.right, outer.top + 1), frame);
    canvas.Fill(MakeRect(outer.left, outer.bottom - 1, outer.right, outer.bottom), frame);
    canvas.Fill(MakeRect(outer.left, outer.top, outer.left + 1, outer.bottom), frame);
    canvas.Fill(MakeRect(outer.right - 1, outer.top, outer.right, outer.bottom), frame);
}

}  // namespace

void DrawScrollBar(HWND handle, INT16 bar) {
    Window* window = LookUpWindow(handle);
    // bar is checked before it is used as an index into bars.
    if (window == nullptr || (bar != SB_HORZ && bar != SB_VERT) || !window->bars[bar].shown) return;
    const POINT origin = FramebufferOrigin(*window);
    PaintScrollBar(WindowCanvas(handle), Offset(ScrollBarRectInWindow(*window, bar), origin.x, origin.y),
                   bar == SB_VERT, window->bars[bar], PressedScrollBarPart(handle, bar));
    window->barDrawn[bar] = true;
}

void DrawNonClient(HWND handle) {
    const Window* window = LookUpWindow(handle);
    if (window == nullptr) return;
    const Canvas canvas = WindowCanvas(handle);
    const POINT origin = FramebufferOrigin(*window);
    if ((window->style & WS_BORDER) != 0) DrawBorder(canvas, *window, origin);
    canvas.Fill(Offset(CornerRectInWindow(*window), origin.x, origin.y), GetSysColor(COLOR_BTNFACE));
    DrawScrollBar(handle, SB_VERT);
    DrawScrollBar(handle, SB_HORZ);
}

}  // namespace platform::user
