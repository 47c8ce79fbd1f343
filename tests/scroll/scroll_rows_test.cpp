#include <string>
#include <vector>

#include "host/messages.h"
#include "scroll/scroll_fixture.h"
#include "store/library_values.h"
#include "store/list_options.h"

using namespace klova;

namespace {

// A paint takes one device context; a thumb set is logged with its position.
const std::string PAINT = "dc";
std::string VThumb(INT16 pos) {
    return "vthumb " + std::to_string(pos);
}

// Where the thumb starts, so that a scroll that leaves it alone shows.
constexpr INT16 START_THUMB = 1234;

struct RowsCase {
    const char* name;
    LONG lines;
    WORD options;
    LONG startTop;
    WORD code;
    WORD thumb;  // low word of lParam
    LONG expectedTop;
    std::vector<std::string> expectedCalls;
};

// 100 lines in a window of 10 rows whose client area holds 9 whole rows (the
// border takes 2 pixels): the range is 0 .. 90 and a page down moves 9 lines.
// With 5 lines every line is visible and the range is 0 .. -5.
const RowsCase ROWS_CASES[] = {
    {"line up", 100, 0, 5, SB_LINEUP, 0, 4, {PAINT, VThumb(4)}},
    {"line up at the top", 100, 0, 0, SB_LINEUP, 0, 0, {}},
    {"line down", 100, 0, 5, SB_LINEDOWN, 0, 6, {PAINT, VThumb(6)}},
    {"line down at the last full page", 100, 0, 90, SB_LINEDOWN, 0, 90, {}},
    {"line down past the last full page", 100, 0, 95, SB_LINEDOWN, 0, 95, {}},
    {"line down, free, to the last full page", 100, LO_FREETOPINDEX, 89, SB_LINEDOWN, 0, 90, {PAINT, VThumb(90)}},
    {"line down, free, last line visible", 100, LO_FREETOPINDEX, 95, SB_LINEDOWN, 0, 95, {}},
    {"line down, all visible", 5, 0, 0, SB_LINEDOWN, 0, 0, {}},
    {"line down, free, all visible", 5, LO_FREETOPINDEX, 0, SB_LINEDOWN, 0, 0, {}},
    {"page up from 3", 100, 0, 3, SB_PAGEUP, 0, 0, {VThumb(0), PAINT}},
    {"page up by visible rows", 100, 0, 25, SB_PAGEUP, 0, 15, {VThumb(15), PAINT}},
    {"page up to exactly 0", 100, 0, 10, SB_PAGEUP, 0, 0, {VThumb(0), PAINT}},
    {"page down by whole client rows", 100, 0, 0, SB_PAGEDOWN, 0, 9, {VThumb(9), PAINT}},
    {"page down to the last full page", 100, 0, 85, SB_PAGEDOWN, 0, 90, {VThumb(90), PAINT}},
    {"page down past the end moves back", 100, 0, 95, SB_PAGEDOWN, 0, 90, {VThumb(90), PAINT}},
    {"page down, free, to the last full page", 100, LO_FREETOPINDEX, 89, SB_PAGEDOWN, 0, 90, {VThumb(90), PAINT}},
    {"page down, free, last line visible", 100, LO_FREETOPINDEX, 95, SB_PAGEDOWN, 0, 95, {}},
    {"page down, all visible", 5, 0, 0, SB_PAGEDOWN, 0, 0, {VThumb(-5), PAINT}},
    {"page down, free, all visible", 5, LO_FREETOPINDEX, 0, SB_PAGEDOWN, 0, 0, {}},
    {"thumb track", 100, 0, 0, SB_THUMBTRACK, 40, 40, {VThumb(40), PAINT}},
    {"thumb track held to the last full page", 100, 0, 0, SB_THUMBTRACK, 95, 90, {VThumb(95), PAINT}},
    {"thumb track, free", 100, LO_FREETOPINDEX, 0, SB_THUMBTRACK, 95, 95, {VThumb(95), PAINT}},
    {"thumb track, all visible", 5, 0, 4, SB_THUMBTRACK, 3, 0, {VThumb(3), PAINT}},
    {"thumb track, free, all visible", 5, LO_FREETOPINDEX, 0, SB_THUMBTRACK, 3, 3, {VThumb(3), PAINT}},
    {"thumb position", 100, 0, 5, SB_THUMBPOSITION, 40, 5, {}},
    {"top", 100, 0, 5, SB_TOP, 0, 5, {}},
    {"bottom", 100, 0, 5, SB_BOTTOM, 0, 5, {}},
    {"end scroll", 100, 0, 5, SB_ENDSCROLL, 0, 5, {}},
    {"unknown code", 100, 0, 5, 9, 0, 5, {}},
};

TEST_F(ScrollTest, ScrollRowsByCode) {
    for (const RowsCase& row : ROWS_CASES) {
        SCOPED_TRACE(row.name);
        const HCTL control = MakeList(row.lines, row.options);
        ASSERT_EQ(+Record(control).VisibleRows, 10);
        ASSERT_EQ(RangeMaximum(control), row.lines - 10);
        Record(control).TopIndex = row.startTop;
        SetScrollPos(Window(control), SB_VERT, START_THUMB, 0);

        ScrollCallLog log;
        Send(control, WM_VSCROLL, row.code, MAKELONG(row.thumb, 0x7777));

        EXPECT_EQ(+Record(control).TopIndex, row.expectedTop);
        EXPECT_EQ(log.calls, row.expectedCalls);
    }
}

TEST_F(ScrollTest, ScrollRowsMeasuresTheClientArea) {
    const HCTL control = MakeList(100);
    LastRect = RECT{};
    Send(control, WM_VSCROLL, SB_ENDSCROLL);
    RECT client;
    GetClientRect(Window(control), &client);
    EXPECT_EQ(LastRect.bottom, client.bottom);
    EXPECT_EQ(LastRect.right, client.right);
}

// Before the first paint the rows have no height yet: a page down cannot
// count client rows and moves nothing.
TEST_F(ScrollTest, PageDownBeforeTheFirstPaintMovesNothing) {
    const HCTL control = CreateRun();
    ASSERT_EQ(+Record(control).RowHeight, 0);
    Send(control, WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(+Record(control).TopIndex, 0);
}

struct TopIndexCase {
    const char* name;
    WORD options;
    LONG set;
    LONG expectedTop;
    INT16 expectedThumb;
};

// 100 lines, 10 visible rows, range 0 .. 90.
const TopIndexCase TOP_INDEX_CASES[] = {
    {"within the list", 0, 40, 40, 40},
    {"past the last full page", 0, 500, 90, 90},
    {"negative", 0, -5, 0, 0},
    {"the largest index", 0, INT32_MAX, 90, 90},
    {"free, within the list", LO_FREETOPINDEX, 40, 40, 40},
    {"free, the last full page", LO_FREETOPINDEX, 90, 90, 90},
    {"free, past the last full page", LO_FREETOPINDEX, 500, 500, 90},
    {"free, negative", LO_FREETOPINDEX, -5, 0, 0},
    {"free, the largest index", LO_FREETOPINDEX, INT32_MAX, INT32_MAX, 90},
};

TEST_F(ScrollTest, TopIndexPropertyIsHeldToTheListUnlessFree) {
    for (const TopIndexCase& row : TOP_INDEX_CASES) {
        SCOPED_TRACE(row.name);
        const HCTL control = MakeList(100, row.options);
        Record(control).TopIndex = row.set;  // the host stores the value before it tells

        ScrollCallLog log;
        Send(control, HM_SETPROPERTY, PROPERTY_TOPINDEX);

        EXPECT_EQ(+Record(control).TopIndex, row.expectedTop);
        EXPECT_EQ(log.calls, (std::vector<std::string>{VThumb(row.expectedThumb), PAINT}));
    }
}

TEST_F(ScrollTest, TopIndexPropertyOnAShortList) {
    for (WORD options : {WORD{0}, LO_FREETOPINDEX}) {
        SCOPED_TRACE(options);
        const HCTL control = MakeList(5, options);
        Record(control).TopIndex = 3;
        Send(control, HM_SETPROPERTY, PROPERTY_TOPINDEX);
        EXPECT_EQ(+Record(control).TopIndex, options != 0 ? 3 : 0);
        // Held back, the thumb follows TopIndex; free, it goes to the range maximum.
        EXPECT_EQ(Thumb(control), options != 0 ? -5 : 0);
    }
}

}  // namespace
