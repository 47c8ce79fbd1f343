// The size of the viewer's window when it opens: given on the command line,
// or most of the room the display leaves for windows.
#pragma once

#include <algorithm>

namespace view {

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

// The size the form is made with before the window is open, and the least
// a display's share is given.
inline constexpr WindowSize FIRST_WINDOW_SIZE{640, 480};

// Four fifths of the usable area each way, no less than the first size
// where the display has the room.
constexpr WindowSize FittedWindowSize(WindowSize usable) {
    const auto fitted = [](int room, int least) { return std::min(room, std::max(room * 4 / 5, least)); };
    return {fitted(usable.width, FIRST_WINDOW_SIZE.width), fitted(usable.height, FIRST_WINDOW_SIZE.height)};
}

}  // namespace view
