// What the viewer's window tests share: an X server of their own, files of
// their own, and looks at the pixels of a screenshot.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/reference/gdi/framebuffer.h"
#include "platform/common/kernel/temporary_folder.h"
#include "view_tool/virtual_display.h"

namespace view_tool {

// What these tests measure by: a window of 640 by 480 and the system font,
// as the viewer opened before it fitted the screen and took a monospace face.
inline const std::string OLD_LOOK = "--window 640x480 --font system";
// The viewer's command: the program, OLD_LOOK, then the arguments.
std::vector<std::string> ViewerWith(const std::vector<std::string>& arguments);

std::vector<std::string> SampleLines(long count);
// Each line with a line feed after it.
std::string Joined(const std::vector<std::string>& lines);
bool IsDark(COLORREF c);
// Every pixel of a stretch of one pixel row is of one colour.
::testing::AssertionResult RowIs(const platform::gdi::Framebuffer& picture, int y, int left, int right,
                                 COLORREF colour);
bool HasDarkPixel(const platform::gdi::Framebuffer& picture, int top, int bottom, int left, int right);
// Pixels of the colour in the rectangle.
int PixelsOf(const platform::gdi::Framebuffer& picture, COLORREF colour, int top, int bottom, int left, int right);

class KlovaViewWindowTest : public testing::Test {
protected:
    void SetUp() override {
        if (!display_.Started()) GTEST_SKIP() << "no X server for the viewer: " << display_.Failure();
    }

    // The lines, one a line, in a file of the test's own: its path.
    std::string WriteLines(const std::string& name, const std::vector<std::string>& lines) const;
    std::string ScreenshotPath(const std::string& name) const { return files_ / name; }

    platform::kernel::TemporaryFolder files_{"klova-view"};
    VirtualDisplay display_;
};

}  // namespace view_tool
