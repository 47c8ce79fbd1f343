// Contexts over windows: drawing cut to the client area as the window is at
// each call, and pixels read back through a context or a window.
#include "seams/window_dc_fixture.h"

namespace seams {
namespace {

namespace gdi = platform::gdi;
namespace user = platform::user;

TEST_F(WindowDC, DrawingIsCutToTheClientArea) {
    const HDC dc = gdi::GetDC(child);
    ASSERT_NE(dc, 0);
    FillAll(dc);
    EXPECT_EQ(Red(), (RedArea{{21, 11, 69, 49}, 48 * 38}));
    EXPECT_EQ(gdi::GetPixel(dc, 0, 0), RED);
    EXPECT_EQ(gdi::GetPixel(dc, 48, 0), gdi::CLR_INVALID);
    EXPECT_EQ(gdi::GetWindowPixel(child, 47, 37), RED);
    EXPECT_NE(gdi::GetWindowPixel(top, 20, 10), RED);  // the child's border
    EXPECT_EQ(gdi::ReleaseDC(child, dc), 1);
}

TEST_F(WindowDC, AChildIsCutToItsParentsClientArea) {
    ASSERT_TRUE(user::MoveWindow(child, 80, 30, 50, 40, 0));
    const HDC dc = gdi::GetDC(child);
    FillAll(dc);
    gdi::ReleaseDC(child, dc);
    // The child's client starts at 81,31 and the parent's ends at 98,58.
    EXPECT_EQ(Red(), (RedArea{{81, 31, 98, 58}, 17 * 27}));
}

TEST_F(WindowDC, AHeldContextFollowsItsWindow) {
    const HDC dc = gdi::GetDC(child);
    ASSERT_TRUE(user::MoveWindow(child, 60, 20, 30, 20, 0));
    FillAll(dc);
    gdi::ReleaseDC(child, dc);
    EXPECT_EQ(Red(), (RedArea{{61, 21, 89, 39}, 28 * 18}));
}

TEST_F(WindowDC, AContextOfAGoneWindowDrawsNothing) {
    const HDC dc = gdi::GetDC(child);
    ASSERT_TRUE(user::DestroyWindow(child));
    FillAll(dc);
    EXPECT_EQ(Red().second, 0);
    EXPECT_EQ(gdi::GetPixel(dc, 0, 0), gdi::CLR_INVALID);
    EXPECT_EQ(gdi::ReleaseDC(child, dc), 1);
}

TEST_F(WindowDC, ContextsAreTakenAndGivenBackForTheirOwnWindow) {
    EXPECT_EQ(gdi::GetDC(0x7777), 0);
    const HDC dc = gdi::GetDC(child);
    EXPECT_EQ(gdi::ReleaseDC(top, dc), 0);
    EXPECT_EQ(gdi::ReleaseDC(child, dc), 1);
    EXPECT_EQ(gdi::ReleaseDC(child, dc), 0);
    EXPECT_EQ(gdi::GetWindowPixel(0x7777, 0, 0), gdi::CLR_INVALID);
}

}  // namespace
}  // namespace seams
