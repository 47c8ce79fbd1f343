// What a repaint costs the drawing layer: a screenful of tabbed rows in the
// system font, scrolled a little to the left, as the list draws on every
// keystroke; in Windows-1252, and in UTF-8 with letters of several scripts
// (Chinese ones from the fallback font).
#include <benchmark/benchmark.h>

#include <cstring>

#include "platform/common/gdi/gdi.h"
#include "platform/reference/gdi/code_page.h"
#include "platform/reference/gdi/framebuffer.h"
#include "platform/reference/gdi/target_dc.h"

namespace {

namespace gdi = platform::gdi;

constexpr const char* ANSI_ROW =
    "Line 0001234\tA typical row of the list, with a few columns\t42.50\tand some more text after them";
constexpr const char* UTF8_ROW =
    "Line 0001234\tA typical row: caf\xC3\xA9, \xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1, "
    "\xD0\xBC\xD0\xB8\xD1\x80\tEUR 42.50 \xE2\x82\xAC\t\xE4\xB8\xAD\xE6\x96\x87 and some more text after them";

void BM_PaintScreenOfTabbedRows(benchmark::State& state, gdi::CodePage codePage, const char* line) {
    gdi::Framebuffer framebuffer;
    framebuffer.Resize(640, 480, RGB(255, 255, 255));
    gdi::SetSystemCodePage(codePage);
    const HDC dc = gdi::CreateTargetDC({&framebuffer, {0, 0}, {0, 0, 640, 480}});
    const auto length = static_cast<INT16>(std::strlen(line));
    const INT16 stops[] = {84, 420, 490};
    for (auto _ : state) {
        for (INT16 row = 0; row < 30; ++row)
            gdi::TabbedTextOut(dc, -16, static_cast<INT16>(row * 16), line, length, 3, stops, 0);
        benchmark::DoNotOptimize(framebuffer.pixels.data());
    }
    gdi::ReleaseDC(0, dc);
    gdi::Reset();
}
BENCHMARK_CAPTURE(BM_PaintScreenOfTabbedRows, windows_1252, gdi::CodePage::Windows1252, ANSI_ROW);
BENCHMARK_CAPTURE(BM_PaintScreenOfTabbedRows, utf_8, gdi::CodePage::Utf8, UTF8_ROW);

}  // namespace
