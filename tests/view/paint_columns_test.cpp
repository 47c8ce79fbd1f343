// Tab stops and the horizontal scroll position: texts shift left by whole
// columns, tab positions with them, while a text's width is measured from
// its own start.
#include <vector>

#include "support/case_names.h"
#include "view/paint_fixture.h"

namespace {

using test_support::PrintTo;

struct ColumnCase {
    const char* name;
    BOOL hscroll;
    INT16 barPosition;  // the horizontal thumb before the paint
    std::vector<INT16> tabStops;
    const char* text;
    std::vector<TextPiece> expected;  // where each piece of the text is drawn
};

// Columns of 8 pixels.
const ColumnCase COLUMNS[] = {
    {"NoTabsNoOffset", 1, 0, {}, "abcdefghij", {{"abcdefghij", 0}}},
    {"NoTabsOffsetThree", 1, 3, {}, "abcdefghij", {{"abcdefghij", -24}}},
    {"TabsNoOffset", 1, 0, {10}, "ab\tcdefgh", {{"ab", 0}, {"cdefgh", 80}}},
    // A single stop repeats at every multiple of its 56 pixels from the tab
    // origin, so the tab after "ab" (which ends at x = -8) reaches x = 0.
    {"OneTabOffsetThree", 1, 3, {10}, "ab\tcdefgh", {{"ab", -24}, {"cdefgh", 0}}},
    {"OneTabOffsetThreeLongerFirstPiece", 1, 3, {10}, "abcd\tefgh", {{"abcd", -24}, {"efgh", 56}}},
    {"TwoTabsOffsetThree", 1, 3, {6, 12}, "a\tbc\tdefg", {{"a", -24}, {"bc", 24}, {"defg", 72}}},
    {"WithoutHScrollTheBarPositionIsIgnored", 0, 3, {10}, "ab\tcdefgh", {{"ab", 0}, {"cdefgh", 80}}},
};

class ColumnTest : public PaintTest, public testing::WithParamInterface<ColumnCase> {};

TEST_P(ColumnTest, TextAndTabStopsShiftByTheScrolledColumns) {
    const ColumnCase& column = GetParam();
    CreateControl(200, 120);
    UseMonoFont();
    SetTabStops(column.tabStops);
    Record()->HScroll = column.hscroll;
    Append(column.text);
    Append(std::string(60, 'x'));  // wide enough to scroll
    Paint();
    SetScrollPos(window_, SB_HORZ, column.barPosition, 1);

    Paint();

    const INT16 hpos = column.hscroll != 0 ? column.barPosition : 0;
    for (std::size_t k = 0; k < column.tabStops.size(); ++k)
        EXPECT_EQ(Record()->TabStopPixels[k], (column.tabStops[k] - hpos) * MONO_AVERAGE) << "tab " << k;
    const Snapshot painted = Capture();
    EXPECT_TRUE(painted.SameRows(Reference(column.expected, 0, BLACK, WHITE), 0, MONO_HEIGHT));
}

INSTANTIATE_TEST_SUITE_P(Cases, ColumnTest, testing::ValuesIn(COLUMNS), test_support::CaseNames{});

}  // namespace
