/*
 * Computes the bar's rectangles from the progress, the client size and the time alone, keeping no
 * state, so the caller must pass a fresh time to make the busy block move.
 */
#include "progress_bar.h"

#include <algorithm>

namespace view {
namespace {

constexpr int BAR_MARGIN = 4;
constexpr int BAR_HEIGHT = PROGRESS_BAR_ROOM - 2 * BAR_MARGIN;
constexpr int BUSY_BLOCK_WIDTH = 60;         // what slides along the bar while the end is unknown
constexpr std::uint32_t BUSY_PERIOD = 1500;  // milliseconds for one sweep

}  // namespace

std::optional<ProgressBar> LayOutProgressBar(const LoadProgress& progress, int width, int height, std::uint32_t now) {
    const BarRect frame{BAR_MARGIN, height - BAR_MARGIN - BAR_HEIGHT, width - 2 * BAR_MARGIN, BAR_HEIGHT};
    // Needs a width of at least 11 and a height of at least 16.
    if (frame.width <= 2 || frame.y < 0) return std::nullopt;
    const int inner = frame.width - 2;
    BarRect done{frame.x + 1, frame.y + 1, 0, frame.height - 2};
    if (progress.fraction) {
        done.width = static_cast<int>(inner * std::min(1.0, std::max(0.0, *progress.fraction)));
    } else {
        const int block = std::min(BUSY_BLOCK_WIDTH, inner);
        // With inner 100 and block 60, 750 ms gives 750 * 40 / 1500 = 20 pixels.
        done.x += static_cast<int>((now % BUSY_PERIOD) * static_cast<std::uint32_t>(inner - block) / BUSY_PERIOD);
        done.width = block;
    }
    return ProgressBar{frame, done};
}

}  // namespace view
