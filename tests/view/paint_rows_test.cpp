// The row loop: where each line is drawn, in which colours, from which block.
#include <string>

#include "support/case_names.h"
#include "view/list_options.h"
#include "view/paint_fixture.h"

namespace {

using test_support::PrintTo;

// Checks the pixels of painted rows: their place, their colours, the focus rectangle, and that
// nothing old shows through. Most expectations are pictures, made by drawing the same text with
// plain drawing calls in the same window and comparing bands of pixel rows. The paint is therefore
// captured before any reference is drawn. Where old pixels matter, the window is first filled with
// a colour that no paint uses. Lists of about 5000 lines put the visible rows on the boundary
// between two blocks.
struct StyleCase {
    const char* name;
    BYTE style;
    INT16 firstTop;   // the first row's text top
    INT16 rowHeight;  // of the 16-pixel font
};

// A Three D row is two pixels higher than the font, and its text starts one pixel down.
const StyleCase STYLES[] = {
    {"Standard", LIST_STYLE_STANDARD, 0, 16},
    {"ThreeD", LIST_STYLE_THREE_D, 1, 18},
};

class RowPlacementTest : public PaintTest, public testing::WithParamInterface<StyleCase> {
protected:
    // The top of the text, not of the row: in Three D, row 2 starts at 36 and its text at 1 + 2 *
    // 18 = 37.
    INT16 RowTop(LONG row) const { return static_cast<INT16>(GetParam().firstTop + row * GetParam().rowHeight); }
};

TEST_P(RowPlacementTest, EachLineIsDrawnAtItsRowTop) {
    CreateControl(200, 200);
    UseMonoFont();
    Record()->ListStyle = GetParam().style;
    Record()->LightLineColor = WHITE;  // so that the rows compare whole with plain text
    AppendLines(3);

    Paint();

    EXPECT_EQ(Record()->RowHeight, GetParam().rowHeight);
    // Taken before the loop, because each Reference call fills the window anew.
    const Snapshot painted = Capture();
    for (LONG row = 0; row < 3; ++row) {
        const INT16 top = RowTop(row);
        const Snapshot expected = Reference("Line " + std::to_string(row), top);
        EXPECT_TRUE(painted.SameRows(expected, top, static_cast<INT16>(top + MONO_HEIGHT))) << "row " << row;
    }
}

TEST_P(RowPlacementTest, ASelectedLineIsWhiteOnNavy) {
    CreateControl(200, 200);
    UseMonoFont();
    Record()->ListStyle = GetParam().style;
    AppendLines(3);
    Select(1);

    Paint();

    const Snapshot painted = Capture();
    const INT16 top = RowTop(1);
    // The top pixel row of a Three D row carries the light line of the boundary above.
    const INT16 firstCompared = GetParam().style == LIST_STYLE_THREE_D ? static_cast<INT16>(top + 1) : top;
    // Reference fills the whole client area with navy, so the selected row must be navy across its
    // full width and not just behind the text.
    EXPECT_TRUE(
        painted.SameRows(Reference("Line 1", top, WHITE, NAVY), firstCompared, static_cast<INT16>(top + MONO_HEIGHT)));
    EXPECT_TRUE(painted.SameRows(Reference("Line 0", RowTop(0)), RowTop(0), static_cast<INT16>(RowTop(0) + 12)))
        << "the row above keeps the normal colours";
    EXPECT_TRUE(painted.SameRows(Reference("Line 2", RowTop(2)), static_cast<INT16>(RowTop(2) + 1),
                                 static_cast<INT16>(RowTop(2) + MONO_HEIGHT)))
        << "the row below keeps the normal colours";
}

INSTANTIATE_TEST_SUITE_P(Styles, RowPlacementTest, testing::ValuesIn(STYLES), test_support::CaseNames{});

TEST_F(PaintTest, RowsGoOnAcrossABlockBoundary) {
    CreateControl(200, 100);
    UseMonoFont();
    AppendLines(5003);
    Record()->TopIndex = 4998;

    Paint();

    // The block of the last line drawn is the one left in the buffer.
    EXPECT_EQ(INT16{Record()->CurrentBlock}, 1);
    const Snapshot painted = Capture();
    for (LONG row = 0; row < 5; ++row) {
        const auto top = static_cast<INT16>(row * MONO_HEIGHT);
        const Snapshot expected = Reference("Line " + std::to_string(4998 + row), top);
        EXPECT_TRUE(painted.SameRows(expected, top, static_cast<INT16>(top + MONO_HEIGHT))) << "row " << row;
    }
}

TEST_F(PaintTest, RowsPastAFullLastBlockPageInNothing) {
    CreateControl(200, 100);
    UseMonoFont();
    AppendLines(5000);
    Record()->OptionFlags = LO_FREETOPINDEX;
    Record()->TopIndex = 4998;
    Smear();

    Paint();

    // Still block 0: the empty rows did not ask for another block.
    EXPECT_EQ(INT16{Record()->CurrentBlock}, 0);
    const Snapshot painted = Capture();
    EXPECT_TRUE(painted.SameRows(Reference("Line 4999", MONO_HEIGHT), MONO_HEIGHT, 2 * MONO_HEIGHT));
    // From pixel row 32 down the smear must be gone, so the rows without a line are painted in the
    // background colour too.
    EXPECT_TRUE(painted.Uniform(0, 2 * MONO_HEIGHT, painted.width, painted.height, WHITE));
}

// The top index is 15 below the largest LONG. The six rows reach 0x7FFFFFF5, so the line numbers
// themselves do not overflow, yet all of them lie far beyond the 20 lines.
TEST_F(PaintTest, ATopIndexFarPastTheListFillsEveryRow) {
    CreateControl(200, 100);
    AppendLines(20);
    Record()->OptionFlags = LO_FREETOPINDEX;
    Record()->TopIndex = 0x7FFFFFF0;
    Smear();

    Paint();

    EXPECT_EQ(INT16{Record()->CurrentBlock}, 0);
    const Snapshot painted = Capture();
    EXPECT_TRUE(painted.Uniform(0, 0, painted.width, painted.height, WHITE));
}

// The caret's row on screen is listIndex - topIndex and must be from 0 to 4 to be framed: 7 - 5 =
// 2 is shown, 2 - 5 = -3 lies above and 12 - 5 = 7 below.
struct FocusCase {
    const char* name;
    WORD hasFocus;
    LONG listIndex;
    LONG topIndex;
    bool framed;
};

// 20 lines, 5 rows.
const FocusCase FOCUS_CASES[] = {
    {"FocusedCaretRowShown", 1, 2, 0, true},
    {"FocusedCaretRowScrolledIn", 1, 7, 5, true},
    {"NotFocused", 0, 2, 0, false},
    {"FocusedCaretRowAbove", 1, 2, 5, false},
    {"FocusedCaretRowBelow", 1, 12, 5, false},
};

class FocusRectangleTest : public PaintTest, public testing::WithParamInterface<FocusCase> {};

TEST_P(FocusRectangleTest, IsDrawnOnlyWhileFocusedAroundADrawnCaretRow) {
    CreateControl(200, 80);
    UseMonoFont();
    AppendLines(20);
    Record()->TopIndex = GetParam().topIndex;
    Record()->ListIndex = GetParam().listIndex;
    // The first paint is the baseline. Only HasFocus changes before the second, so every pixel
    // that differs comes from the focus.
    Paint();
    const Snapshot unfocused = Capture();

    Record()->HasFocus = GetParam().hasFocus;
    Paint();
    const Snapshot painted = Capture();

    const auto top = static_cast<INT16>((GetParam().listIndex - GetParam().topIndex) * MONO_HEIGHT);
    const auto bottom = static_cast<INT16>(top + MONO_HEIGHT - 1);
    const INT16 right = static_cast<INT16>(painted.width - 1);
    int inverted = 0;
    for (INT16 y = 0; y < painted.height; ++y) {
        for (INT16 x = 0; x < painted.width; ++x) {
            if (painted.At(x, y) == unfocused.At(x, y)) continue;
            // The frame is one pixel thick: the top and bottom pixel rows of the caret's row, and
            // the first and last column between them.
            const bool onFrame = (y == top || y == bottom) || ((x == 0 || x == right) && y > top && y < bottom);
            // In a case without a frame, any changed pixel at all is a failure.
            EXPECT_TRUE(GetParam().framed && onFrame) << "changed at " << x << "," << y;
            // Inverting flips the three colour bytes, so white becomes black. The mask drops the
            // unused high byte, which ~ sets as well.
            EXPECT_EQ(painted.At(x, y), ~unfocused.At(x, y) & 0xFFFFFF) << "not inverted at " << x << "," << y;
            ++inverted;
        }
    }
    if (GetParam().framed) {
        // The loop looks only at pixels that changed, so a missing frame would pass without this
        // count. A frame w wide and 16 high has 2w + 28 pixels, so even a dotted one that inverts
        // every second pixel reaches about w + 14.
        EXPECT_GE(inverted, painted.width);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FocusRectangleTest, testing::ValuesIn(FOCUS_CASES), test_support::CaseNames{});

// Every pixel of a row is painted over what was there, in either style, for
// a selected row, and with the text scrolled partly or wholly out of sight.
struct CoverCase {
    const char* name;
    WORD style;
    INT16 scrolledColumns;
};

class RowCoverTest : public PaintTest, public testing::WithParamInterface<CoverCase> {};

TEST_P(RowCoverTest, LeavesNothingOfWhatWasUnderTheRows) {
    CreateControl(200, 120);
    UseMonoFont();
    Record()->ListStyle = GetParam().style;
    Record()->HScroll = 1;
    AppendLines(3);
    Append(std::string(60, 'x'));  // wide enough to scroll
    Select(1);
    // This paint sets the horizontal range from the widest line. The position set next needs that
    // range, because a scroll bar keeps its position within it.
    Paint();
    SetScrollPos(window_, SB_HORZ, GetParam().scrolledColumns, 1);
    Smear();

    Paint();

    const Snapshot painted = Capture();
    // Covers the whole client area, so the space to the right of short texts and below the last
    // line counts as well.
    EXPECT_FALSE(painted.Contains(SMEAR));
    // The selection has to show even when its text is scrolled out of sight.
    EXPECT_TRUE(painted.Contains(NAVY)) << "the selected row";
}

INSTANTIATE_TEST_SUITE_P(Cases, RowCoverTest,
                         testing::Values(CoverCase{"Standard", LIST_STYLE_STANDARD, 0},
                                         CoverCase{"ThreeD", LIST_STYLE_THREE_D, 0},
                                         CoverCase{"ScrolledIntoTheTexts", LIST_STYLE_STANDARD, 3},
                                         CoverCase{"ScrolledPastTheShortTexts", LIST_STYLE_THREE_D, 20}),
                         test_support::CaseNames{});

}  // namespace
