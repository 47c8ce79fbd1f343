// The framebuffer's rectangle fill, cut to its edges: every pixel compared
// with what setting the rectangle's pixels one by one gives.
#include <gtest/gtest.h>

#include <string>

#include "platform/reference/gdi/framebuffer.h"
#include "support/case_names.h"

namespace {

using test_support::PrintTo;

// Fills a rectangle in one framebuffer with Fill and in an equal one pixel by pixel with Set, then
// compares all 23 by 11 pixels. Left and top belong to the rectangle, right and bottom do not.
constexpr int WIDTH = 23;
constexpr int HEIGHT = 11;
constexpr COLORREF BACKGROUND = RGB(1, 2, 3);
constexpr COLORREF FILL = RGB(200, 100, 50);

struct FillCase {
    const char* name;
    int left;
    int top;
    int right;
    int bottom;
};

class FramebufferFill : public testing::TestWithParam<FillCase> {};

TEST_P(FramebufferFill, SetsExactlyTheRectangleCutToTheEdges) {
    const FillCase& c = GetParam();
    platform::gdi::Framebuffer filled;
    filled.Resize(WIDTH, HEIGHT, BACKGROUND);
    // Copied before the fill, so that both start from the same background.
    platform::gdi::Framebuffer expected = filled;
    filled.Fill(c.left, c.top, c.right, c.bottom, FILL);
    // The loops also run over points outside the framebuffer, such as x from -7 to 39, and count
    // on Set to leave those out. For the rectangle turned inside out they never run, so the
    // expected picture stays all background.
    for (int y = c.top; y < c.bottom; ++y)
        for (int x = c.left; x < c.right; ++x) expected.Set(x, y, FILL);
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) ASSERT_EQ(filled.At(x, y), expected.At(x, y)) << "at " << x << ", " << y;
}

// The widths matter as much as the edges: 3 to 8 is 5 pixels, 2 to 21 is 19, or sixteen and 3
// more, and -7 to 40 is cut to the full 23.
INSTANTIATE_TEST_SUITE_P(Rectangles, FramebufferFill,
                         testing::Values(FillCase{"a column one pixel wide", 4, 2, 5, 9},
                                         FillCase{"a column cut at the top and the bottom", 22, -5, 23, 40},
                                         FillCase{"a column left of the framebuffer", -1, 0, 0, 11},
                                         FillCase{"rows shorter than eight pixels", 3, 1, 8, 4},
                                         FillCase{"rows of sixteen and a remainder", 2, 0, 21, 11},
                                         FillCase{"wider than the framebuffer on both sides", -7, 3, 40, 5},
                                         FillCase{"above the framebuffer", 0, -4, 10, 0},
                                         FillCase{"below the framebuffer", 0, 11, 10, 20},
                                         FillCase{"turned inside out", 10, 8, 5, 2}),
                         test_support::CaseNames{});

}  // namespace
