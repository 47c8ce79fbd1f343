/*
 * Drives a list control with horizontal scroll messages and checks the thumb it ends on, the order
 * of its window calls and the HScroll events the host receives. A table takes one wide list
 * through the scroll codes, each row starting from its own thumb position. An event carries the
 * left edge in twips as it stood before the scroll, so the tests measure the average character
 * width themselves. Events pile up in the host until cleared, hence the clearing before a scroll.
 */
#include <string>
#include <vector>

#include "host/library_values.h"
#include "host/messages.h"
#include "host/model_tables.h"
#include "platform/common/gdi/gdi.h"
#include "scroll/scroll_fixture.h"
#include "support/called_from.h"

namespace {

// Equals a log entry only for a thumb set with redraw, as the log adds a suffix to the others.
std::string HThumb(INT16 pos) {
    return "hthumb " + std::to_string(pos);
}
// The paint, then the measurement of the control's font.
const std::vector<std::string> PAINT_AND_MEASURE = {"dc", "dc"};

// 38 characters in 28 columns leave 10 out of view, and the range ends 2 beyond that.
constexpr INT16 MAXIMUM = 12;

class ColumnScroll : public ScrollTest {
protected:
    // A control showing its horizontal bar over a line 12 columns wider than
    // the window's 28 (2 more than the overhang).
    HCTL MakeWideList() {
        const HCTL control = CreateRun();
        Record(control).HScroll = 1;
        Send(control, HM_SETPROPERTY, PROPERTY_HSCROLL);
        AppendLines(control, 1, std::string(38, 'w').c_str());
        AppendLines(control, 20);
        Send(control, WM_PAINT);
        return control;
    }
    INT16 AverageCharWidth(HCTL control, HFONT font) {
        const HDC dc = GetDC(Window(control));
        const HGDIOBJ previous = SelectObject(dc, font != 0 ? font : GetStockObject(SYSTEM_FONT));
        TEXTMETRIC metrics{};
        GetTextMetrics(dc, &metrics);
        SelectObject(dc, previous);
        ReleaseDC(Window(control), dc);
        return metrics.tmAveCharWidth;
    }
    // The left_twips of every HScroll event raised since the last look.
    std::vector<float> TakeHScrollEvents(HCTL control, test_support::Caller caller = test_support::Caller::current()) {
        const test_support::CalledFrom trace(caller, "TakeHScrollEvents");
        std::vector<float> lefts;
        for (const platform::host::RaisedEvent& event : host_.FiredEvents()) {
            EXPECT_EQ(event.control, control);
            EXPECT_EQ(event.event, EVENT_HSCROLL);
            EXPECT_EQ(event.parameters.size(), 1u);
            // EXPECT_EQ does not stop the function, so the size is tested again before indexing.
            // An event of another shape is dropped and the caller's comparison fails too.
            if (event.parameters.size() == 1 && event.parameters[0].single)
                lefts.push_back(*event.parameters[0].single);
        }
        host_.ClearEvents();
        return lefts;
    }
    static float TwipsOf(LONG pixels) { return static_cast<float>(pixels * platform::host::TWIPS_PER_PIXEL); }
};

struct ColumnsCase {
    const char* name;
    WORD code;
    INT16 start;
    WORD thumb;
    INT16 expected;
    bool positionSet;
};

// A page is 10 columns: 11 goes to 1, 1 to 11, and 5 + 10 = 15 is cut to 12. From 32765 the sum
// exceeds an INT16 and must still end at 12. Thumb tracking is not held to the range, so 40 stays
// 40.
const ColumnsCase COLUMNS_CASES[] = {
    {"line left at 0", SB_LINELEFT, 0, 0, 0, true},
    {"line left", SB_LINELEFT, 5, 0, 4, true},
    {"line right", SB_LINERIGHT, 3, 0, 4, true},
    {"line right at the maximum", SB_LINERIGHT, MAXIMUM, 0, MAXIMUM, true},
    {"page left held to 0", SB_PAGELEFT, 5, 0, 0, true},
    {"page left", SB_PAGELEFT, 11, 0, 1, true},
    {"page right held to the maximum", SB_PAGERIGHT, 5, 0, MAXIMUM, true},
    {"page right", SB_PAGERIGHT, 1, 0, 11, true},
    {"page right at the end of 16 bits", SB_PAGERIGHT, 32765, 0, MAXIMUM, true},
    {"thumb track", SB_THUMBTRACK, 5, 7, 7, true},
    {"thumb track beyond the maximum", SB_THUMBTRACK, 5, 40, 40, true},
    {"thumb position", SB_THUMBPOSITION, 5, 7, 5, false},
    {"end scroll", SB_ENDSCROLL, 5, 0, 5, false},
    {"unknown code", 9, 5, 0, 5, false},
};

TEST_F(ColumnScroll, ScrollColumnsByCode) {
    const HCTL control = MakeWideList();
    ASSERT_EQ(RangeMaximum(control, SB_HORZ), MAXIMUM);
    // The expected offset is cut to 16 bits below: at a width of 8, 32765 x 8 = 262120 would
    // become -24.
    const INT16 avg = AverageCharWidth(control, 0);
    for (const ColumnsCase& row : COLUMNS_CASES) {
        SCOPED_TRACE(row.name);
        SetScrollPos(Window(control), SB_HORZ, row.start, 0);
        host_.ClearEvents();

        // Installed after the starting thumb is set, so that it logs just what the message causes.
        ScrollCallLog log;
        Send(control, WM_HSCROLL, row.code, MAKELONG(row.thumb, 0x7777));

        EXPECT_EQ(Thumb(control, SB_HORZ), row.expected);
        std::vector<std::string> expectedCalls = PAINT_AND_MEASURE;
        if (row.positionSet) expectedCalls.insert(expectedCalls.begin(), HThumb(row.expected));
        EXPECT_EQ(log.calls, expectedCalls);
        // The event tells the position before the scroll.
        EXPECT_EQ(TakeHScrollEvents(control), std::vector<float>{TwipsOf(static_cast<INT16>(row.start * avg))});
    }
}

// The end of scrolling moves nothing yet raises a second event, with the 4 that the step left.
TEST_F(ColumnScroll, ArrowClickRaisesTheEventTwice) {
    const HCTL control = MakeWideList();
    const INT16 avg = AverageCharWidth(control, 0);
    SetScrollPos(Window(control), SB_HORZ, 3, 0);
    host_.ClearEvents();
    Send(control, WM_HSCROLL, SB_LINERIGHT);
    Send(control, WM_HSCROLL, SB_ENDSCROLL);
    EXPECT_EQ(Thumb(control, SB_HORZ), 4);
    EXPECT_EQ(TakeHScrollEvents(control), (std::vector<float>{TwipsOf(3 * avg), TwipsOf(4 * avg)}));
}

// A design-mode paint measures nothing: the event's width comes from the
// measurement of the control's own font.
TEST_F(ColumnScroll, EventMeasuresTheControlsFont) {
    const HCTL control = Create(MODE_DESIGN);
    const HFONT font = platform::gdi::CreateFont("DejaVu Sans Mono", 20, false);
    ASSERT_NE(font, 0);
    Send(control, WM_SETFONT, font);
    const INT16 avg = AverageCharWidth(control, font);
    // With equal widths the event could not tell which font was measured.
    ASSERT_NE(avg, AverageCharWidth(control, 0));
    // Cleared so that the width found afterwards must come from this scroll.
    LastMetrics = TEXTMETRIC{};
    SetScrollPos(Window(control), SB_HORZ, 2, 0);
    host_.ClearEvents();

    Send(control, WM_HSCROLL, SB_THUMBTRACK, 6);

    EXPECT_EQ(LastMetrics.tmAveCharWidth, avg);
    EXPECT_EQ(TakeHScrollEvents(control), std::vector<float>{TwipsOf(2 * avg)});
    platform::gdi::DeleteObject(font);
}

}  // namespace
