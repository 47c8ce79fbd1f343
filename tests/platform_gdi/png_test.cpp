// Screenshots written as PNG and read back.
#include "platform/reference/gdi/png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "platform/common/kernel/temporary_folder.h"
#include "target_fixture.h"

namespace {

using Png = TargetFixture;

// Writes areas of the fixture's framebuffer to PNG files in a temporary folder and reads them back
// through libpng. ReadPng leaves width and height at 0 when either step of reading fails, so a bad
// file shows up as a wrong size.
struct ReadBack {
    int width = 0;
    int height = 0;
    std::vector<png_byte> rgb;
};

ReadBack ReadPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ReadBack read;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return read;
    // Set between the two calls: the first fills in the image's own format, and both the buffer
    // size and the decoding follow the one set here, three bytes a pixel.
    image.format = PNG_FORMAT_RGB;
    read.rgb.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, read.rgb.data(), 0, nullptr) == 0) return read;
    read.width = static_cast<int>(image.width);
    read.height = static_cast<int>(image.height);
    return read;
}

TEST_F(Png, AnAreaIsWrittenAndReadsBack) {
    framebuffer.Set(0, 0, RGB(10, 20, 30));
    const platform::kernel::TemporaryFolder directory;
    const std::string path = directory / "area.png";
    // The area from 0,0 to 50,12 is cut to the framebuffer's 40 columns.
    ASSERT_TRUE(gdi::WritePng(framebuffer, {0, 0, 50, 12}, path));
    const ReadBack read = ReadPng(path);
    EXPECT_EQ(read.width, 40);
    EXPECT_EQ(read.height, 12);
    ASSERT_EQ(read.rgb.size(), 40u * 12u * 3u);
    // The first pixel is the one set above, the second the fixture's untouched grey.
    EXPECT_EQ((std::vector<png_byte>(read.rgb.begin(), read.rgb.begin() + 6)),
              (std::vector<png_byte>{10, 20, 30, 128, 128, 128}));
}

TEST_F(Png, NothingToWriteOrNowhereToWriteIsAFailure) {
    const platform::kernel::TemporaryFolder directory;
    testing::internal::CaptureStderr();
    // The area starts at column 50, past the framebuffer's 40, so the cut leaves nothing.
    EXPECT_FALSE(gdi::WritePng(framebuffer, {50, 0, 60, 10}, directory / "empty.png"));
    EXPECT_FALSE(gdi::WritePng(framebuffer, {0, 0, 10, 10}, "/nonexistent/dir/shot.png"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("/nonexistent/dir/shot.png"), std::string::npos);
}

}  // namespace
