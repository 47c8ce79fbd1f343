// Screenshots of windows: a window's outer rectangle as a PNG file.
#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "platform/common/kernel/temporary_folder.h"
#include "seams/window_dc_fixture.h"

namespace {

namespace gdi = platform::gdi;

using WindowPng = seams::WindowDC;

TEST_F(WindowPng, AScreenshotIsTheWindowsOuterRectangle) {
    FillAll(gdi::GetDC(child));
    const platform::kernel::TemporaryFolder directory;
    const std::string path = directory / "window.png";
    ASSERT_TRUE(gdi::WriteWindowPng(child, path));
    png_image image{};
    // libpng wants the structure zeroed and its version set before reading begins.
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&image, path.c_str()), 0);
    // The format is chosen between the two halves of the read, and before the buffer is sized from
    // it: three bytes a pixel, whatever the file holds.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_NE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr), 0);
    EXPECT_EQ(image.width, 50u);
    EXPECT_EQ(image.height, 40u);
    // Row 1, column 1 of rows 50 pixels wide: pixel 51, at byte 153.
    const std::size_t clientCorner = (1 * 50 + 1) * 3;  // inside the border
    EXPECT_EQ((std::vector<png_byte>(rgb.begin() + clientCorner, rgb.begin() + clientCorner + 3)),
              (std::vector<png_byte>{255, 0, 0}));
    // The fill was pure red, so a red byte of 255 at the outer corner would mean that it had run
    // over the border.
    EXPECT_NE(rgb[0], 255);  // the border
}

TEST_F(WindowPng, NoScreenshotOfNoWindow) {
    const platform::kernel::TemporaryFolder directory;
    // The failure has to be told on stderr as well as in the answer, so the output is captured
    // before the call.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(gdi::WriteWindowPng(0x7777, directory / "none.png"));
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
}

}  // namespace
