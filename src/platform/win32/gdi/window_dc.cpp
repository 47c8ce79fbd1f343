// Screenshots: the real window's pixels as they show on the screen.
#include <cstdio>

#include "platform/common/gdi/gdi.h"
#include "platform/win32/gdi/png.h"
#include "platform/win32/user/window_store.h"

namespace platform::gdi {

bool WriteWindowPng(HWND window, const std::string& path) {
    const win32::native::Window real = win32::user::RealOf(window);
    win32::native::Picture picture;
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
