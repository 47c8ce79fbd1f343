// A context over a window of the test's own: a frameless top-level window
// whose client area is all of it, its pixels read back through the context. Colours are compared, never glyph shapes:
// the platforms' fonts differ.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/common/gdi/gdi.h"
#include "platform/common/platform.h"
#include "platform/common/user/user.h"

inline bool operator==(const POINT& a, const POINT& b) {
    return a.x == b.x && a.y == b.y;
}

namespace seams {

namespace gdi = platform::gdi;
namespace user = platform::user;

// What the window shows before a test draws: a colour between none of the
// others, so that a blend of two of them is never taken for it.
constexpr COLORREF BACKGROUND = RGB(0, 128, 128);
constexpr COLORREF RED = RGB(255, 0, 0);
constexpr COLORREF BLUE = RGB(0, 0, 255);
constexpr COLORREF BLACK = RGB(0, 0, 0);
constexpr COLORREF WHITE = RGB(255, 255, 255);

// Whether each of the colour's channels lies between those of a and b, as
// where text of one colour is smoothed into a background of the other.
bool Between(COLORREF colour, COLORREF a, COLORREF b);

class WindowDrawingTest : public testing::Test {
protected:
    static constexpr INT16 WIDTH = 40;
    static constexpr INT16 HEIGHT = 30;

    void SetUp() override;
    void TearDown() override;

    void Fill(COLORREF colour, const RECT& rect);
    COLORREF At(int x, int y) const { return gdi::GetPixel(dc, static_cast<INT16>(x), static_cast<INT16>(y)); }
    // The client points of the colour, row by row.
    std::vector<POINT> PointsOf(COLORREF colour) const;
    std::vector<COLORREF> Pixels() const;

    platform::Platform platform_;
    HWND window = 0;
    HDC dc = 0;
};

}  // namespace seams
