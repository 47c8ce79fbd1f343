// Contexts over windows: drawing cut to the client area as the window is at
// each call, and pixels read back through a context or a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>

#include "platform/common/gdi/gdi.h"
#include "platform/common/platform.h"
#include "platform/common/user/user.h"

namespace {

namespace gdi = platform::gdi;
namespace user = platform::user;

constexpr COLORREF RED = RGB(255, 0, 0);
constexpr INT16 TOP_CLIENT_WIDTH = 98;
constexpr INT16 TOP_CLIENT_HEIGHT = 58;

LRESULT QuietProcedure(HWND, UINT, WPARAM, LPARAM) {
    return 0;
}

// The red part of the top window's client area: its bounding box and count.
using RedArea = std::pair<std::array<int, 4>, int>;

// A bordered top-level window 100 x 60 at 0,0 (client 98 x 58) with a
// bordered child 50 x 40 at 20,10 of its client area (the child's client,
// 48 x 38, at 21,11 of the parent's).
class WindowDC : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(user::RegisterClass({"GdiTestWindow", 0, &QuietProcedure}));
        top = user::CreateWindow("GdiTestWindow", WS_BORDER, 0, 0, 100, 60, 0);
        child = user::CreateWindow("GdiTestWindow", WS_CHILD | WS_BORDER, 20, 10, 50, 40, top);
        ASSERT_NE(child, 0);
    }

    // Fills all it can reach through a context of the window.
    void FillAll(HDC dc) {
        const RECT everything{-1000, -1000, 1000, 1000};
        const HBRUSH red = gdi::CreateSolidBrush(RED);
        gdi::FillRect(dc, &everything, red);
        gdi::DeleteObject(red);
    }
    RedArea Red() const {
        std::array<int, 4> box{TOP_CLIENT_WIDTH, TOP_CLIENT_HEIGHT, 0, 0};
        int count = 0;
        for (INT16 y = 0; y < TOP_CLIENT_HEIGHT; ++y) {
            for (INT16 x = 0; x < TOP_CLIENT_WIDTH; ++x) {
                if (gdi::GetWindowPixel(top, x, y) != RED) continue;
                box = {std::min<int>(box[0], x), std::min<int>(box[1], y), std::max<int>(box[2], x + 1),
                       std::max<int>(box[3], y + 1)};
                ++count;
            }
        }
        return {box, count};
    }

    platform::Platform platform_;
    HWND top = 0;
    HWND child = 0;
};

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
