// Rectangles, lines and the focus frame as the control paints with them,
// pixel by pixel.
#include "seams/window_drawing.h"

namespace seams {
namespace {

using Drawing = WindowDrawingTest;

// Columns 2 to 6 and rows 3 to 8 are filled, 5 x 6 = 30 pixels.
TEST_F(Drawing, FillRectLeavesOutTheRightAndBottomEdges) {
    const HBRUSH red = gdi::CreateSolidBrush(RED);
    const RECT rect{2, 3, 7, 9};
    EXPECT_NE(gdi::FillRect(dc, &rect, red), 0);
    const std::vector<POINT> filled = PointsOf(RED);
    ASSERT_EQ(filled.size(), 5u * 6u);
    EXPECT_EQ(filled.front(), (POINT{2, 3}));
    EXPECT_EQ(filled.back(), (POINT{6, 8}));
}

// The left edge 7 lies beyond the right edge 2. Swapping the two would paint 30 pixels, so none
// may turn red.
TEST_F(Drawing, FillRectOfNothingDrawsNothing) {
    const HBRUSH red = gdi::CreateSolidBrush(RED);
    const RECT inverted{7, 3, 2, 9};
    gdi::FillRect(dc, &inverted, red);
    EXPECT_TRUE(PointsOf(RED).empty());
}

// The answer packs x into the low word and y into the high word. The cast keeps the 16 bits of -2,
// which would otherwise spill over x.
TEST_F(Drawing, MoveToAnswersThePreviousPosition) {
    EXPECT_EQ(gdi::MoveTo(dc, 5, -2), MAKELONG(0, 0));
    EXPECT_EQ(gdi::MoveTo(dc, 1, 1), MAKELONG(5, static_cast<WORD>(-2)));
}

TEST_F(Drawing, LineToDrawsWithThePenAndLeavesOutTheEndPoint) {
    const HPEN red = gdi::CreatePen(PS_SOLID, 1, RED);
    gdi::SelectObject(dc, red);
    gdi::MoveTo(dc, 2, 5);
    EXPECT_EQ(gdi::LineTo(dc, 8, 5), 1);
    const std::vector<POINT> line = PointsOf(RED);
    ASSERT_EQ(line.size(), 6u);
    EXPECT_EQ(line.front(), (POINT{2, 5}));
    EXPECT_EQ(line.back(), (POINT{7, 5}));
    // The end point is not drawn but still becomes the current position.
    EXPECT_EQ(gdi::MoveTo(dc, 0, 0), MAKELONG(8, 5));
}

// Drawn upward, the line covers rows 9 down to 3. PointsOf lists pixels by place, not in drawing
// order, so row 3 comes first.
TEST_F(Drawing, AVerticalLineLeavesOutItsEndPointToo) {
    gdi::SelectObject(dc, gdi::CreatePen(PS_SOLID, 1, RED));
    gdi::MoveTo(dc, 4, 9);
    gdi::LineTo(dc, 4, 2);
    const std::vector<POINT> line = PointsOf(RED);
    ASSERT_EQ(line.size(), 7u);
    EXPECT_EQ(line.front(), (POINT{4, 3}));
    EXPECT_EQ(line.back(), (POINT{4, 9}));
}

// No pen is selected and the position starts at 0,0, so x = 0, 1 and 2 turn black.
TEST_F(Drawing, ANewContextDrawsLinesInBlack) {
    gdi::LineTo(dc, 3, 0);
    EXPECT_EQ(PointsOf(BLACK).size(), 3u);
}

TEST_F(Drawing, FocusRectInvertsEveryOtherPixelOfItsFrameOnly) {
    Fill(WHITE, RECT{0, 0, WIDTH, HEIGHT});
    const RECT frame{2, 2, 12, 8};
    gdi::DrawFocusRect(dc, &frame);
    const std::vector<POINT> dots = PointsOf(BLACK);
    // A 10 x 6 frame has 28 pixels, every other one of them inverted.
    EXPECT_EQ(dots.size(), 14u);
    for (const POINT& dot : dots) {
        const bool onFrame = dot.x == 2 || dot.x == 11 || dot.y == 2 || dot.y == 7;
        EXPECT_TRUE(onFrame && dot.x >= 2 && dot.x <= 11 && dot.y >= 2 && dot.y <= 7) << dot.x << "," << dot.y;
    }
    // Black and white together must make up the whole area, so no pixel took a third colour.
    EXPECT_EQ(PointsOf(WHITE).size(), static_cast<std::size_t>(WIDTH * HEIGHT) - dots.size());
}

TEST_F(Drawing, FocusRectDrawnTwiceRestoresEveryPixel) {
    gdi::SelectObject(dc, gdi::CreatePen(PS_SOLID, 1, RED));
    // Red rows at every third y give the frame a mixed background to invert and restore.
    for (INT16 y = 0; y < HEIGHT; y += 3) {
        gdi::MoveTo(dc, 0, y);
        gdi::LineTo(dc, WIDTH, y);
    }
    const std::vector<COLORREF> before = Pixels();
    // Reaching past the client area: the clipped part is left alone both times.
    const RECT frame{-1, 1, 33, 9};
    gdi::DrawFocusRect(dc, &frame);
    // Without this check a call that draws nothing would pass.
    EXPECT_NE(Pixels(), before);
    gdi::DrawFocusRect(dc, &frame);
    EXPECT_EQ(Pixels(), before);
}

}  // namespace
}  // namespace seams
