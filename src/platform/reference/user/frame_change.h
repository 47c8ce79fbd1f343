// What follows a change of a window's outer rectangle or of its shown scroll
// bars: the framebuffer follows a top-level window's size, the frames are
// redrawn, what was exposed needs painting, and WM_SIZE tells a new client
// size.
#pragma once

#include "platform/reference/user/window_store.h"

namespace platform::user {

struct FrameSnapshot {
    RECT outer;    // in the parent's client coordinates (screen for a top-level window)
    POINT origin;  // in the framebuffer
    RECT client;   // in window coordinates
};

FrameSnapshot TakeFrameSnapshot(const Window&);
// wholeClient: the whole client area needs painting, not just what was exposed.
void ApplyFrameChange(HWND, const FrameSnapshot& before, bool wholeClient);
// Moves and sizes a window, with all that follows.
void SetWindowGeometry(HWND, int x, int y, int width, int height);

}  // namespace platform::user
