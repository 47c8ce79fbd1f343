// A window's context, its pixels, and screenshots: the real window's pixels
// as they show on the screen.
#include <cstdio>

#include "platform/common/gdi/gdi.h"
#include "platform/win32/gdi/gdi_state.h"
#include "platform/win32/gdi/png.h"
#include "platform/win32/user/window_store.h"

namespace platform::gdi {
namespace {

namespace native = win32::native;

}  // namespace

// Looks up the real window, takes its context from Windows and files it with AddContext under a
// handle that 16-bit callers can hold; 0 when one of these steps fails.
HDC GetDC(HWND window) {
    const native::Window real = win32::user::RealOf(window);
    if (real == nullptr) return 0;
    const native::Context context = native::GetDC(real);
    if (context == nullptr) return 0;
    const HDC handle = win32::gdi::AddContext(win32::gdi::Context{context, window, real});
    // Without a handle nobody could name this context to release it, so it goes back to Windows
    // here.
    if (handle == 0) native::ReleaseDC(real, context);
    return handle;
}

// A window with no real one answers CLR_INVALID, just as native::GetWindowPixel does when it gets
// no context.
COLORREF GetWindowPixel(HWND window, INT16 clientX, INT16 clientY) {
    const native::Window real = win32::user::RealOf(window);
    return real != nullptr ? native::GetWindowPixel(real, clientX, clientY) : CLR_INVALID;
}

bool WriteWindowPng(HWND window, const std::string& path) {
    const win32::native::Window real = win32::user::RealOf(window);
    win32::native::Picture picture;
    // The null test comes first, so CaptureWindow is never called with a null window, and the
    // picture is used only after a capture that succeeded.
    if (real == nullptr || !win32::native::CaptureWindow(real, picture)) {
        std::fprintf(stderr, "klova: no window %u to write to %s\n", static_cast<unsigned>(window), path.c_str());
        return false;
    }
    if (!win32::gdi::WritePngFile(path, picture.width, picture.height, picture.pixels)) {
        std::fprintf(stderr, "klova: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace platform::gdi
