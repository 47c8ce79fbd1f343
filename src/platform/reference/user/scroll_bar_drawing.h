// A scroll bar drawn in the manner of Windows 3.1: a black edge toward the
// client area, a grey track, raised arrow buttons with black arrowheads, and a
// raised thumb box between black ends.
#pragma once

#include "platform/reference/user/canvas.h"
#include "platform/reference/user/scroll_bar_layout.h"

namespace platform::user {

// rect is the bar's place in the framebuffer; a pressed arrow is drawn pushed in.
void PaintScrollBar(const Canvas&, const RECT& rect, bool vertical, const ScrollBarState&, ScrollBarPart pressed);

}  // namespace platform::user
