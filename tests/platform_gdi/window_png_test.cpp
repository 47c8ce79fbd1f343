// Screenshots of windows: a window's outer rectangle as a PNG file.
#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "platform/common/gdi/gdi.h"
#include "platform/common/kernel/temporary_folder.h"
#include "platform/common/user/user.h"

namespace {

namespace gdi = platform::gdi;
namespace user = platform::user;

constexpr COLORREF RED = RGB(255, 0, 0);

LRESULT QuietProcedure(HWND, UINT, WPARAM, LPARAM) {
    return 0;
}

// A bordered top-level window 200 x 100 at 0,0 with a bordered child 50 x 40
// at 20,10 of its client area.
class WindowPng : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(user::RegisterClass({"GdiTestWindow", 0, &QuietProcedure}));
        top = user::CreateWindow("GdiTestWindow", WS_BORDER, 0, 0, 200, 100, 0);
        child = user::CreateWindow("GdiTestWindow", WS_CHILD | WS_BORDER, 20, 10, 50, 40, top);
        ASSERT_NE(child, 0);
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

    HWND top = 0;
    HWND child = 0;
};

TEST_F(WindowPng, AScreenshotIsTheWindowsOuterRectangle) {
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

TEST_F(WindowPng, NoScreenshotOfNoWindow) {
    const platform::kernel::TemporaryFolder directory;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(gdi::WriteWindowPng(0x7777, directory / "none.png"));
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
}

}  // namespace
