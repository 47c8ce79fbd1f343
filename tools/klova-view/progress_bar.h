// Where the progress bar goes at the window's foot while lines load, and
// its colours: each system's window draws it by its own means from these.
#pragma once

#include <cstdint>
#include <optional>

#include "load_progress.h"

namespace view {

struct BarRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct BarColour {
    std::uint8_t red, green, blue;
};

inline constexpr BarColour BAR_TRACK{224, 224, 224};
inline constexpr BarColour BAR_BORDER{64, 64, 64};
inline constexpr BarColour BAR_DONE{0, 96, 192};

// The height the bar takes at the foot of the window, below the list and the strip.
inline constexpr int PROGRESS_BAR_ROOM = 20;

struct ProgressBar {
    BarRect frame;  // filled with the track's colour, with a border of one pixel
    BarRect done;   // the share read, or a block sliding along while the size is unknown
};

// The bar in a client area of that size at a time in milliseconds (which
// moves the sliding block); none when the area is too small for it.
std::optional<ProgressBar> LayOutProgressBar(const LoadProgress& progress, int width, int height, std::uint32_t now);

}  // namespace view
