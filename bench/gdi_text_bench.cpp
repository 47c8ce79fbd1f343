// What a repaint costs the drawing layer: a screenful of tabbed rows in the
// system font, scrolled a little to the left, as the list draws on every
// keystroke.
#include <benchmark/benchmark.h>

#include <cstring>

#include "platform/gdi/framebuffer.h"
#include "platform/gdi/gdi.h"

namespace {

namespace gdi = platform::gdi;

void BM_PaintScreenOfTabbedRows(benchmark::State& state) {
    gdi::Framebuffer framebuffer;
    framebuffer.Resize(640, 480, RGB(255, 255, 255));
    const HDC dc = gdi::CreateTargetDC({&framebuffer, {0, 0}, {0, 0, 640, 480}});
    const char* line =
        "Line 0001234\tA typical row of the list, with a few columns\t42.50\tand some more text after them";
    const auto length = static_cast<INT16>(std::strlen(line));
    const INT16 stops[] = {84, 420, 490};
    for (auto _ : state) {
        for (INT16 row = 0; row < 30; ++row)
            gdi::TabbedTextOut(dc, -16, static_cast<INT16>(row * 16), line, length, 3, stops, 0);
        benchmark::DoNotOptimize(framebuffer.pixels.data());
    }
    gdi::ReleaseDC(0, dc);
}
BENCHMARK(BM_PaintScreenOfTabbedRows);

}  // namespace
