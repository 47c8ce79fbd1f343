// Rectangles, lines and the focus frame.
#include <cstdlib>

#include "platform/common/gdi/gdi.h"
#include "platform/reference/gdi/gdi_state.h"
#include "platform/reference/gdi/surface.h"

namespace platform::gdi {
namespace {

PixelRect PixelRectOf(const RECT& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

// Bresenham's line, the end point left out so that lines joined end to start
// draw each point once.
void PlotLine(Surface& surface, int x, int y, int endX, int endY, COLORREF colour) {
    const int dx = std::abs(endX - x);
    const int dy = -std::abs(endY - y);
    const int stepX = x < endX ? 1 : -1;
    const int stepY = y < endY ? 1 : -1;
    int error = dx + dy;
    while (x != endX || y != endY) {
        surface.Plot(x, y, colour);
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

}  // namespace

INT16 FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    GdiState& gdi = Gdi();
    const DeviceContext* context = gdi.contexts.Find(hdc);
    const Brush* fill = gdi.brushes.Find(brush);
    if (context == nullptr || fill == nullptr || rect == nullptr) return 0;
    Surface(context->CurrentTarget()).Fill(PixelRectOf(*rect), fill->colour);
    return 1;
}

BOOL LineTo(HDC hdc, INT16 x, INT16 y) {
    GdiState& gdi = Gdi();
    DeviceContext* context = gdi.contexts.Find(hdc);
    if (context == nullptr) return 0;
    Surface surface(context->CurrentTarget());
    PlotLine(surface, context->position.x, context->position.y, x, y, gdi.pens.Find(context->pen)->colour);
    context->position = {x, y};
    return 1;
}

void DrawFocusRect(HDC hdc, const RECT* rect) {
    const DeviceContext* context = Gdi().contexts.Find(hdc);
    if (context == nullptr || rect == nullptr) return;
    const PixelRect frame = PixelRectOf(*rect);
    if (frame.Empty()) return;
    Surface surface(context->CurrentTarget());
    // The dots keep to a checkerboard of the client area, as a pattern brush
    // aligned to the window would; each frame pixel is visited once, so a
    // second drawing undoes the first.
    auto dot = [&surface](int x, int y) {
        if (((x + y) & 1) == 0) surface.Invert(x, y);
    };
    const int lastX = frame.right - 1;
    const int lastY = frame.bottom - 1;
    for (int x = frame.left; x <= lastX; ++x) {
        dot(x, frame.top);
        if (lastY > frame.top) dot(x, lastY);
    }
    for (int y = frame.top + 1; y < lastY; ++y) {
        dot(frame.left, y);
        if (lastX > frame.left) dot(lastX, y);
    }
}

}  // namespace platform::gdi
