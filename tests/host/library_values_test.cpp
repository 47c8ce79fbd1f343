// The values the library keeps once for all its controls: what one control
// measured last is what another control finds.
#include "store/library_values.h"

#include <gtest/gtest.h>

#include <string>

#include "host/messages.h"
#include "platform/common/gdi/gdi.h"
#include "support/klova_control_fixture.h"

using namespace klova;

namespace {

namespace gdi = platform::gdi;

class LibraryValues : public KlovaControlTest {
protected:
    void SetUp() override {
        KlovaControlTest::SetUp();
        large_ = CreateRun();
        small_ = CreateRun();
        const HFONT largeFont = gdi::CreateFont("DejaVu Sans Mono", 32, false);
        const HFONT smallFont = gdi::CreateFont("DejaVu Sans Mono", 12, false);
        Send(large_, WM_SETFONT, largeFont);
        Send(small_, WM_SETFONT, smallFont);
        largeMetrics_ = MetricsOf(large_, largeFont);
        smallMetrics_ = MetricsOf(small_, smallFont);
        ASSERT_GT(largeMetrics_.tmAveCharWidth, smallMetrics_.tmAveCharWidth);
        ASSERT_GT(largeMetrics_.tmHeight, smallMetrics_.tmHeight);
    }

    TEXTMETRIC MetricsOf(HCTL control, HFONT font) {
        const HDC dc = GetDC(Window(control));
        const HGDIOBJ previous = SelectObject(dc, font);
        TEXTMETRIC metrics{};
        GetTextMetrics(dc, &metrics);
        SelectObject(dc, previous);
        ReleaseDC(Window(control), dc);
        return metrics;
    }

    static INT16 HorizontalMaximum(HWND window) {
        INT16 minimum = 0;
        INT16 maximum = 0;
        GetScrollRange(window, SB_HORZ, &minimum, &maximum);
        return maximum;
    }

    HCTL large_ = 0;
    HCTL small_ = 0;
    TEXTMETRIC largeMetrics_{};
    TEXTMETRIC smallMetrics_{};
};

TEST_F(LibraryValues, ALineAppendedToOneControlTakesItsColumnsFromTheControlThatPaintedLast) {
    Send(large_, WM_PAINT);
    ASSERT_EQ(LastMetrics.tmAveCharWidth, largeMetrics_.tmAveCharWidth);
    const INT16 largePaintWidth = static_cast<INT16>(LastRect.right - LastRect.left);

    // Longer than any line before it: the horizontal range follows it, in
    // columns of the large font across the width the large control's paint
    // measured last.
    constexpr INT16 LINE_CHARS = 200;
    ASSERT_EQ(host_.InvokeMethod(small_, METHOD_ADDITEM, std::string(LINE_CHARS, 'x')), 0);

    const INT16 largeColumns = static_cast<INT16>(largePaintWidth / largeMetrics_.tmAveCharWidth);
    const INT16 ownColumns = static_cast<INT16>(largePaintWidth / smallMetrics_.tmAveCharWidth);
    ASSERT_NE(largeColumns, ownColumns);
    EXPECT_EQ(HorizontalMaximum(Window(small_)), LINE_CHARS - largeColumns + 2);
}

TEST_F(LibraryValues, EachPaintAndHitTestMeasuresItsOwnControlsFont) {
    Send(small_, WM_PAINT);
    EXPECT_EQ(LastMetrics.tmHeight, smallMetrics_.tmHeight);
    Send(large_, WM_PAINT);
    EXPECT_EQ(LastMetrics.tmHeight, largeMetrics_.tmHeight);

    ASSERT_EQ(host_.InvokeMethod(small_, METHOD_ADDITEM, "line"), 0);
    Send(large_, WM_PAINT);
    ASSERT_EQ(LastMetrics.tmHeight, largeMetrics_.tmHeight);
    Send(small_, WM_MOUSEMOVE, 0, MAKELONG(5, 5));
    EXPECT_EQ(LastMetrics.tmHeight, smallMetrics_.tmHeight);
    EXPECT_EQ(LastMetrics.tmAveCharWidth, smallMetrics_.tmAveCharWidth);
}

TEST_F(LibraryValues, TheLatestCreationDecidesHowEveryControlPaints) {
    ASSERT_EQ(host_.InvokeMethod(large_, METHOD_ADDITEM, "line"), 0);
    Create(MODE_DESIGN);
    EXPECT_EQ(RecordedHostMode, MODE_DESIGN);

    // The run-mode control now paints as in design mode: no rows, so its
    // vertical range is not set from its list.
    SetScrollRange(Window(large_), SB_VERT, 0, 77, 0);
    Send(large_, WM_PAINT);
    INT16 minimum = 0;
    INT16 maximum = 0;
    GetScrollRange(Window(large_), SB_VERT, &minimum, &maximum);
    EXPECT_EQ(maximum, 77);
}

}  // namespace
