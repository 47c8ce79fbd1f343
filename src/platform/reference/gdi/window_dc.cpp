// What the drawing layer does with windows: contexts over them, their pixels
// and screenshots. Where a window's pixels are is the window system's answer.
#include <cstdio>

#include "platform/common/gdi/gdi.h"
#include "platform/reference/gdi/gdi_state.h"
#include "platform/reference/gdi/png.h"
#include "platform/reference/gdi/surface.h"
#include "platform/reference/user/drawing_target.h"

namespace platform::gdi {

HDC GetDC(HWND window) {
    if (user::GetDrawingTarget(window).framebuffer == nullptr) return 0;
    DeviceContext context;
    context.window = window;
    return CreateContext(context);
}

COLORREF GetWindowPixel(HWND window, INT16 clientX, INT16 clientY) {
    return Surface(user::GetDrawingTarget(window)).Pixel(clientX, clientY);
}

bool WriteWindowPng(HWND window, const std::string& path) {
    const user::DrawingTarget target = user::GetWindowTarget(window);
    if (target.framebuffer == nullptr) {
        std::fprintf(stderr, "klova: no window %u to write to %s\n", static_cast<unsigned>(window), path.c_str());
        return false;
    }
    const RECT& outer = target.clip;
    return WritePng(*target.framebuffer, {outer.left, outer.top, outer.right, outer.bottom}, path);
}

}  // namespace platform::gdi
