// The Three D lines at the row boundaries and the fills below the last line.

#include "host/exports.h"
#include "support/case_names.h"
#include "view/list_options.h"
#include "view/paint_fixture.h"

namespace {

using test_support::PrintTo;

struct LineColourCase {
    const char* name;
    bool adjusted;
    COLORREF shadow;
    COLORREF light;
};

const LineColourCase LINE_COLOURS[] = {
    {"DefaultColours", false, RGB(100, 100, 100), RGB(250, 250, 250)},
    {"AdjustedColours", true, RGB(200, 0, 0), RGB(0, 150, 0)},
};

class ThreeDLineTest : public PaintTest, public testing::WithParamInterface<LineColourCase> {};

TEST_P(ThreeDLineTest, ShadowAboveAndLightBelowEveryRowBoundary) {
    CreateControl(200, 120);
    AppendLines(20);
    if (GetParam().adjusted) {
        const COLORREF light = GetParam().light, shadow = GetParam().shadow;
        ASSERT_EQ(ADJUSTCOLOR(window_, 1, GetRValue(light), GetGValue(light), GetBValue(light)), 0);
        ASSERT_EQ(ADJUSTCOLOR(window_, 2, GetRValue(shadow), GetGValue(shadow), GetBValue(shadow)), 0);
    }
    Record()->ListStyle = LIST_STYLE_THREE_D;

    Paint();

    const INT16 rowHeight = static_cast<INT16>(Record()->RowHeight);
    ASSERT_EQ(rowHeight, 18);
    ASSERT_EQ(Record()->VisibleRows, 6);
    const Snapshot painted = Capture();
    for (INT16 k = 0; k < Record()->VisibleRows; ++k) {
        const auto boundary = static_cast<INT16>((k + 1) * rowHeight);
        // The client area is two pixels shorter than the rows (the border).
        const auto rowIs = [&](INT16 y, COLORREF colour) {
            return y >= painted.height || painted.UniformRow(y, colour);
        };
        EXPECT_TRUE(rowIs(static_cast<INT16>(boundary - 1), GetParam().shadow)) << k;
        EXPECT_TRUE(rowIs(boundary, WHITE)) << k;
        EXPECT_TRUE(rowIs(static_cast<INT16>(boundary + 1), GetParam().light)) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Colours, ThreeDLineTest, testing::ValuesIn(LINE_COLOURS), test_support::CaseNames{});

struct FillCase {
    const char* name;
    BYTE style;
    WORD options;
    LONG lines;
    LONG topIndex;
    INT16 backgroundFrom;  // the first pixel row below the drawn lines
    bool linesOverFill;    // the Three D lines still show below the last line
};

// 16-pixel font: rows of 16 (Standard) or 18 (Three D) pixels; the window
// holds 10 rows.
const FillCase FILLS[] = {
    // The loop ends after the last line; the area below it is filled from ListCount rows down.
    {"StandardShortList", LIST_STYLE_STANDARD, 0, 3, 0, 3 * 16, false},
    {"ThreeDShortListCoversTheLinesBelow", LIST_STYLE_THREE_D, 0, 3, 0, 3 * 18, false},
    // The row past the last line is filled from its top (one pixel higher in Three D).
    {"StandardFreeTopIndexNearTheEnd", LIST_STYLE_STANDARD, LO_FREETOPINDEX, 20, 18, 2 * 16, false},
    {"ThreeDFreeTopIndexNearTheEndKeepsTheLines", LIST_STYLE_THREE_D, LO_FREETOPINDEX, 20, 18, 2 * 18, true},
    {"StandardFreeTopIndexPastTheEnd", LIST_STYLE_STANDARD, LO_FREETOPINDEX, 20, 25, 0, false},
    {"ThreeDFreeTopIndexPastTheEnd", LIST_STYLE_THREE_D, LO_FREETOPINDEX, 20, 25, 0, true},
};

class FillTest : public PaintTest, public testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, TheAreaBelowTheLastLineIsBackground) {
    const FillCase& fill = GetParam();
    const INT16 rowHeight = fill.style == LIST_STYLE_THREE_D ? 18 : 16;
    CreateControl(200, static_cast<INT16>(10 * rowHeight));
    Record()->ListStyle = fill.style;
    AppendLines(fill.lines);
    Paint();  // the layout for the style
    ASSERT_EQ(Record()->VisibleRows, 10);
    Record()->OptionFlags = fill.options;
    Record()->TopIndex = fill.topIndex;
    Smear();

    Paint();

    const Snapshot painted = Capture();
    EXPECT_FALSE(painted.Contains(SMEAR));
    if (fill.style == LIST_STYLE_THREE_D && fill.backgroundFrom > 0) {
        EXPECT_TRUE(painted.UniformRow(static_cast<INT16>(fill.backgroundFrom - 1), SHADOW_GREY))
            << "the shadow line of the last row stays";
    }
    for (INT16 y = fill.backgroundFrom; y < painted.height; ++y) {
        const bool shadowRow = (y + 1) % rowHeight == 0;
        const bool lightRow = y > 1 && (y - 1) % rowHeight == 0;
        COLORREF expected = WHITE;
        if (fill.linesOverFill && shadowRow) expected = SHADOW_GREY;
        if (fill.linesOverFill && lightRow) expected = LIGHT_GREY;
        EXPECT_TRUE(painted.UniformRow(y, expected)) << "pixel row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FillTest, testing::ValuesIn(FILLS), test_support::CaseNames{});

// Without LO_FREETOPINDEX the first empty slot of block 0 ends the loop, so
// a short list scrolled down (the window grew after it was scrolled) leaves
// the rows between its last line and ListCount rows down as they were; the
// fill below covers only from there.
TEST_F(PaintTest, AScrolledShortListEndsAtItsLastLineWithoutTheRowFill) {
    CreateControl(200, 160);
    AppendLines(3);
    Paint();
    ASSERT_EQ(Record()->VisibleRows, 10);
    Record()->TopIndex = 1;
    Smear();

    Paint();

    const Snapshot painted = Capture();
    EXPECT_TRUE(painted.SameRows(Reference("Line 2", 16), 16, 32));
    EXPECT_TRUE(painted.Uniform(0, 32, painted.width, 48, SMEAR));
    EXPECT_TRUE(painted.Uniform(0, 48, painted.width, painted.height, WHITE));
}

}  // namespace
