/*
 * Gives a test a small window painted in one known colour and reads back what was drawn there.
 * SetUp registers a class, creates the window, takes its context and fills it, in that order,
 * since each step needs the one before. Drawing and reading share that one context until TearDown
 * releases it.
 */
#include "seams/window_drawing.h"

#include <algorithm>

namespace seams {
namespace {

LRESULT Quiet(HWND, UINT, WPARAM, LPARAM) {
    return 0;
}

// The ends may come in either order and both count as within.
bool Within(BYTE value, BYTE a, BYTE b) {
    return value >= std::min(a, b) && value <= std::max(a, b);
}

}  // namespace

// BACKGROUND is not between RED and BLUE: its green of 128 lies outside 0..0.
bool Between(COLORREF colour, COLORREF a, COLORREF b) {
    return Within(GetRValue(colour), GetRValue(a), GetRValue(b)) &&
           Within(GetGValue(colour), GetGValue(a), GetGValue(b)) &&
           Within(GetBValue(colour), GetBValue(a), GetBValue(b));
}

void WindowDrawingTest::SetUp() {
    ASSERT_TRUE(user::RegisterClass({"SeamDrawing", 0, Quiet}));
    window = user::CreateWindow("SeamDrawing", 0, 0, 0, WIDTH, HEIGHT, 0);
    ASSERT_NE(window, 0);
    dc = gdi::GetDC(window);
    ASSERT_NE(dc, 0);
    Fill(BACKGROUND, RECT{0, 0, WIDTH, HEIGHT});
}

void WindowDrawingTest::TearDown() {
    gdi::ReleaseDC(window, dc);
}

void WindowDrawingTest::Fill(COLORREF colour, const RECT& rect) {
    const HBRUSH brush = gdi::CreateSolidBrush(colour);
    gdi::FillRect(dc, &rect, brush);
    gdi::DeleteObject(brush);
}

std::vector<POINT> WindowDrawingTest::PointsOf(COLORREF colour) const {
    std::vector<POINT> points;
    for (INT16 y = 0; y < HEIGHT; ++y)
        for (INT16 x = 0; x < WIDTH; ++x)
            if (At(x, y) == colour) points.push_back(POINT{x, y});
    return points;
}

std::vector<COLORREF> WindowDrawingTest::Pixels() const {
    std::vector<COLORREF> pixels;
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) pixels.push_back(At(x, y));
    return pixels;
}

}  // namespace seams
