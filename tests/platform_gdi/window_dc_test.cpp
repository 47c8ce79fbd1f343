// Contexts over real windows: drawing cut to the client area as the window
// is at each call, pixels read back, and screenshots.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/common/gdi/gdi.h"
#include "platform/common/user/user.h"
#include "platform/reference/user/drawing_target.h"
#include "platform/common/kernel/temporary_folder.h"

namespace {

namespace gdi = platform::gdi;
namespace user = platform::user;

constexpr COLORREF RED = RGB(255, 0, 0);

LRESULT QuietProcedure(HWND, UINT, WPARAM, LPARAM) {
    return 0;
}

// A bordered top-level window 200 x 100 at 0,0 (client 198 x 98 at 1,1 of
// its framebuffer) with a bordered child 50 x 40 at 20,10 of its client area
// (the child's client, 48 x 38, at 22,12 of the framebuffer).
class WindowDC : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(user::RegisterClass({"GdiTestWindow", 0, &QuietProcedure}));
        top = user::CreateWindow("GdiTestWindow", WS_BORDER, 0, 0, 200, 100, 0);
        child = user::CreateWindow("GdiTestWindow", WS_CHILD | WS_BORDER, 20, 10, 50, 40, top);
        ASSERT_NE(child, 0);
        framebuffer = user::GetDrawingTarget(top).framebuffer;
        ASSERT_NE(framebuffer, nullptr);
    }
    void TearDown() override {
        gdi::Reset();
        user::Reset();
    }

    // Fills all it can reach through a context of the window.
    void FillAll(HDC dc) {
        const RECT everything{-1000, -1000, 1000, 1000};
        gdi::FillRect(dc, &everything, gdi::CreateSolidBrush(RED));
    }
    // The bounding box of the red pixels in the framebuffer and their count.
    std::pair<std::array<int, 4>, int> RedArea() const {
        std::array<int, 4> box{framebuffer->width, framebuffer->height, 0, 0};
        int count = 0;
        for (int y = 0; y < framebuffer->height; ++y) {
            for (int x = 0; x < framebuffer->width; ++x) {
                if (framebuffer->At(x, y) != RED) continue;
                box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x + 1), std::max(box[3], y + 1)};
                ++count;
            }
        }
        return {box, count};
    }

    HWND top = 0;
    HWND child = 0;
    gdi::Framebuffer* framebuffer = nullptr;
};

TEST_F(WindowDC, DrawingIsCutToTheClientArea) {
    const HDC dc = gdi::GetDC(child);
    ASSERT_NE(dc, 0);
    FillAll(dc);
    EXPECT_EQ(RedArea(), (std::pair<std::array<int, 4>, int>{{22, 12, 70, 50}, 48 * 38}));
    EXPECT_EQ(gdi::GetPixel(dc, 0, 0), RED);
    EXPECT_EQ(gdi::GetPixel(dc, 48, 0), gdi::CLR_INVALID);
    EXPECT_EQ(gdi::GetWindowPixel(child, 47, 37), RED);
    EXPECT_EQ(gdi::GetWindowPixel(top, 21, 11), RED);  // the child's client 0,0 in the parent's client
    EXPECT_NE(gdi::GetWindowPixel(top, 20, 10), RED);  // the child's border
    EXPECT_EQ(gdi::ReleaseDC(child, dc), 1);
}

TEST_F(WindowDC, AChildIsCutToItsParentsClientArea) {
    ASSERT_TRUE(user::MoveWindow(child, 180, 70, 50, 40, 0));
    FillAll(gdi::GetDC(child));
    // The child's client starts at 182,72 and the parent's ends at 199,99.
    EXPECT_EQ(RedArea(), (std::pair<std::array<int, 4>, int>{{182, 72, 199, 99}, 17 * 27}));
}

TEST_F(WindowDC, AHeldContextFollowsItsWindow) {
    const HDC dc = gdi::GetDC(child);
    ASSERT_TRUE(user::MoveWindow(child, 100, 50, 30, 20, 0));
    FillAll(dc);
    EXPECT_EQ(RedArea(), (std::pair<std::array<int, 4>, int>{{102, 52, 130, 70}, 28 * 18}));
}

TEST_F(WindowDC, AContextOfAGoneWindowDrawsNothing) {
    const HDC dc = gdi::GetDC(child);
    ASSERT_TRUE(user::DestroyWindow(child));
    FillAll(dc);
    EXPECT_EQ(RedArea().second, 0);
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

TEST_F(WindowDC, AScreenshotIsTheWindowsOuterRectangle) {
    FillAll(gdi::GetDC(child));
    const platform::kernel::TemporaryFolder directory;
    const std::string path = directory / "window.png";
    ASSERT_TRUE(gdi::WriteWindowPng(child, path));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&image, path.c_str()), 0);
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_NE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr), 0);
    EXPECT_EQ(image.width, 50u);
    EXPECT_EQ(image.height, 40u);
    const std::size_t clientCorner = (1 * 50 + 1) * 3;  // inside the border
    EXPECT_EQ((std::vector<png_byte>(rgb.begin() + clientCorner, rgb.begin() + clientCorner + 3)),
              (std::vector<png_byte>{255, 0, 0}));
    EXPECT_NE(rgb[0], 255);  // the border
}

TEST_F(WindowDC, NoScreenshotOfNoWindow) {
    const platform::kernel::TemporaryFolder directory;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(gdi::WriteWindowPng(0x7777, directory / "none.png"));
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
}

}  // namespace
