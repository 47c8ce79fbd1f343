// Where the parts of a window lie: border, client area and scroll bars in the
// window's own coordinates (outer top-left corner 0, 0), and the window's place
// in its framebuffer and on the screen.
#pragma once

#include "platform/reference/user/window_store.h"

namespace platform::user {

// SM_CXVSCROLL and SM_CYHSCROLL: the thickness of a scroll bar, and also the
// length of its arrow buttons and of its thumb.
constexpr int SCROLL_BAR_SIZE = 17;

RECT InsideBorder(const Window&);
RECT ClientRectInWindow(const Window&);
// Empty when the bar is hidden.
RECT ScrollBarRectInWindow(const Window&, INT16 bar);
// The square between two shown bars; empty otherwise.
RECT CornerRectInWindow(const Window&);

const Window& TopLevelAncestor(const Window&);
// The outer top-left corner, relative to the top-level ancestor's (which is
// the framebuffer's origin).
POINT FramebufferOrigin(const Window&);
POINT ScreenOrigin(const Window&);
// The part of the framebuffer the window may draw in: its ancestors' client
// areas, cut to each other.
RECT AncestorsClip(const Window&);

}  // namespace platform::user
