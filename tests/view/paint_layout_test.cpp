// The layout pass (row height, visible rows, the window fitted to whole
// rows, the horizontal bar) and the vertical range and bar.

#include "platform/common/user/user.h"
#include "support/case_names.h"
#include "view/list_options.h"
#include "view/paint_fixture.h"

namespace {

using test_support::PrintTo;

using platform::user::GetScrollBarState;

// Checks the numbers a paint leaves behind rather than the text it draws: row height, visible
// rows, window height and scroll bar ranges. Each test writes its settings straight into the
// control's record, paints, and reads the results from the record, the window and its scroll bars.
// The layout is kept in the record from one paint to the next, so several tests paint twice to see
// what the second paint recomputes and what it leaves alone.
constexpr INT16 BAR_HEIGHT = 17;

// The bar's height comes off first, and what is left is divided by the row height, rounding down.
// With a bar, 120 - 17 = 103 gives 6 rows of 16, and the window becomes 96 + 17 = 113 high. In
// Three D with NoResize, 103 / 18 gives 5 rows and the height stays 120.
struct FitCase {
    const char* name;
    BYTE style;
    BOOL hscroll;
    BOOL noResize;
    INT16 height;
    INT16 visibleRows;
    // The outer height after the paint, bar included.
    INT16 fittedHeight;
};

// The system font is 16 pixels high: rows of 16, or 18 in Three D.
const FitCase FITS[] = {
    {"StandardFitsWholeRows", LIST_STYLE_STANDARD, 0, 0, 120, 7, 7 * 16},
    {"ThreeDFitsWholeRows", LIST_STYLE_THREE_D, 0, 0, 120, 6, 6 * 18},
    {"AlreadyWholeRowsStays", LIST_STYLE_STANDARD, 0, 0, 128, 8, 128},
    {"HScrollKeepsRoomForTheBar", LIST_STYLE_STANDARD, 1, 0, 120, 6, 6 * 16 + BAR_HEIGHT},
    {"NoResizeKeepsTheHeight", LIST_STYLE_STANDARD, 0, 1, 120, 7, 120},
    {"NoResizeWithHScroll", LIST_STYLE_THREE_D, 1, 1, 120, 5, 120},
    {"ShorterThanARowShrinksToNothing", LIST_STYLE_STANDARD, 0, 0, 10, 0, 0},
    {"ShorterThanARowWithNoResize", LIST_STYLE_STANDARD, 0, 1, 10, 0, 10},
};

class FitTest : public PaintTest, public testing::WithParamInterface<FitCase> {};

TEST_P(FitTest, TheWindowHoldsWholeRowsUnlessNoResize) {
    const FitCase& fit = GetParam();
    CreateControl(200, fit.height);
    Record()->ListStyle = fit.style;
    Record()->HScroll = fit.hscroll;
    Record()->NoResize = fit.noResize;
    AppendLines(30);

    Paint();

    EXPECT_EQ(Record()->RowHeight, fit.style == LIST_STYLE_THREE_D ? 18 : 16);
    EXPECT_EQ(Record()->VisibleRows, fit.visibleRows);
    EXPECT_EQ(OuterHeight(), fit.fittedHeight);
    EXPECT_EQ(GetScrollBarState(window_, SB_HORZ).shown, fit.hscroll != 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, FitTest, testing::ValuesIn(FITS), test_support::CaseNames{});

TEST_F(PaintTest, AWindowShorterThanARowShowsNoRows) {
    CreateControl(200, 10);
    AppendLines(3);
    Paint();
    // The window has shrunk to nothing, so without the resize below there would be no room for the
    // next layout to find.
    ASSERT_EQ(OuterHeight(), 0);

    // Later paints lay out again (VisibleRows is still 0) and find room.
    platform::user::MoveWindow(window_, CONTROL_X, CONTROL_Y, 200, 40, 0);
    Paint();

    // 40 / 16 gives 2 whole rows, and the window shrinks to 2 * 16 = 32.
    EXPECT_EQ(Record()->VisibleRows, 2);
    EXPECT_EQ(OuterHeight(), 32);
}

TEST_F(PaintTest, HScrollSetsTheColumnRangeFromTheOuterWidth) {
    CreateControl(200, 120);
    // The expected range needs a known character width, here 8 pixels.
    UseMonoFont();
    Record()->HScroll = 1;
    Append(std::string(40, 'x'));

    Paint();

    // 200 / 8 = 25 columns; a 40-column list scrolls two columns past its end.
    EXPECT_EQ(GetScrollBarState(window_, SB_HORZ).maxPos, 40 - 25 + 2);
    // With a horizontal bar the layout pass clears this flag, so later paints can keep the layout.
    EXPECT_EQ(Record()->LayoutChanged, 0);
}

TEST_F(PaintTest, WithoutHScrollTheLayoutIsRedoneAtEveryPaint) {
    CreateControl(200, 120);
    AppendLines(3);
    Paint();
    Record()->ListStyle = LIST_STYLE_THREE_D;

    Paint();

    // Without a horizontal bar the flag stays set, which is why the second paint picked up the new
    // style.
    EXPECT_EQ(Record()->LayoutChanged, 1);
    EXPECT_EQ(Record()->RowHeight, 18);
}

TEST_F(PaintTest, WithHScrollAStyleChangeWaitsForTheNextLayout) {
    CreateControl(200, 120);
    Record()->HScroll = 1;
    AppendLines(3);
    Paint();
    Paint();  // takes the size change that showing the bar made
    // A size change still pending would make the next paint lay out again and hide what is tested
    // here.
    ASSERT_EQ(Record()->SizeChanged, 0);
    Record()->ListStyle = LIST_STYLE_THREE_D;

    Paint();

    EXPECT_EQ(Record()->RowHeight, 16);
    const Snapshot painted = Capture();
    // Row 15 is the last pixel row of the first 16-pixel row, so the dark line is drawn by the old
    // row height.
    EXPECT_TRUE(painted.UniformRow(15, SHADOW_GREY)) << "the Three D lines follow the style at once";
}

struct RangeCase {
    const char* name;
    LONG lines;
    WORD options;
    LONG topIndex;
    INT16 maximum;
    bool barShown;
};

// 10 visible rows.
const RangeCase RANGES[] = {
    {"EmptyList", 0, 0, 0, -10, false},
    {"EmptyListFreeTopIndexAtTheTop", 0, LO_FREETOPINDEX, 0, -10, false},
    {"EmptyListFreeTopIndexScrolled", 0, LO_FREETOPINDEX, 3, -10, true},
    {"FewerLinesThanRows", 5, 0, 0, -5, false},
    {"AsManyLinesAsRows", 10, 0, 0, 0, false},
    {"MoreLinesThanRows", 25, 0, 0, 15, true},
    {"TopIndexScrolledWithoutTheOption", 5, 0, 3, -5, false},
};

class VerticalRangeTest : public PaintTest, public testing::WithParamInterface<RangeCase> {};

TEST_P(VerticalRangeTest, RangeAndBarFollowTheListAndTheRows) {
    const RangeCase& range = GetParam();
    CreateControl(200, 160);
    AppendLines(range.lines);
    Paint();
    // The maxima in the table hold only for ten rows, 160 / 16.
    ASSERT_EQ(Record()->VisibleRows, 10);
    Record()->OptionFlags = range.options;
    Record()->TopIndex = range.topIndex;

    Paint();

    const platform::user::ScrollBarState bar = GetScrollBarState(window_, SB_VERT);
    EXPECT_EQ(bar.minPos, 0);
    EXPECT_EQ(bar.maxPos, range.maximum);
    EXPECT_EQ(bar.shown, range.barShown);
}

INSTANTIATE_TEST_SUITE_P(Cases, VerticalRangeTest, testing::ValuesIn(RANGES), test_support::CaseNames{});

TEST_F(PaintTest, FromTenThousandLinesPaintingLeavesTheVerticalRangeAlone) {
    CreateControl(200, 160);
    AppendLines(10000);
    // A value the paint would not arrive at itself: 10000 lines less 10 rows would give 9990.
    SetScrollRange(window_, SB_VERT, 0, 1234, 0);

    Paint();

    EXPECT_EQ(GetScrollBarState(window_, SB_VERT).maxPos, 1234);
    EXPECT_TRUE(GetScrollBarState(window_, SB_VERT).shown);
}

TEST_F(PaintTest, ChangedTabStopsAreConvertedOnce) {
    CreateControl(200, 120);
    UseMonoFont();
    const INT16 stops[] = {4, 12};
    SetTabStops(stops);

    Paint();

    // The flag is cleared along with the conversion, and the stops come out as 4 * 8 = 32 and 12 *
    // 8 = 96 pixels.
    EXPECT_EQ(Record()->TabsChanged, 0);
    EXPECT_EQ(Record()->TabStopPixels[0], 4 * MONO_AVERAGE);
    EXPECT_EQ(Record()->TabStopPixels[1], 12 * MONO_AVERAGE);
}

}  // namespace
