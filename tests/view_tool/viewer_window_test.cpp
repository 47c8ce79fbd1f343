/*
 * Builds viewer commands and line files for the window tests, and measures screenshots by pixel.
 * Rectangles and stretches are half-open: right and bottom are not looked at, so an empty one has
 * no dark pixel and counts 0.
 */
#include "view_tool/viewer_window_test.h"

#include <fstream>

#include "common/sample_lines.h"

namespace view_tool {

std::vector<std::string> ViewerWith(const std::vector<std::string>& arguments) {
    // The same switches as OLD_LOOK, but as separate arguments; a change to one needs the other.
    std::vector<std::string> command = {KLOVA_VIEW_PROGRAM, "--window", "640x480", "--font", "system"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

std::vector<std::string> SampleLines(long count) {
    std::vector<std::string> lines;
    for (long i = 0; i < count; ++i) lines.push_back(common::SampleLine(i));
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

// All three channels must be below 128: (127, 127, 127) is dark, pure red is not.
bool IsDark(COLORREF c) {
    return GetRValue(c) < 128 && GetGValue(c) < 128 && GetBValue(c) < 128;
}

::testing::AssertionResult RowIs(const platform::gdi::Framebuffer& picture, int y, int left, int right,
                                 COLORREF colour) {
    // Stops at the first pixel that differs, to name it; an empty stretch succeeds.
    for (int x = left; x < right; ++x)
        if (picture.At(x, y) != colour)
            return ::testing::AssertionFailure()
                   << "pixel " << x << "," << y << " is " << std::hex << picture.At(x, y) << ", not " << colour;
    return ::testing::AssertionSuccess();
}

bool HasDarkPixel(const platform::gdi::Framebuffer& picture, int top, int bottom, int left, int right) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (IsDark(picture.At(x, y))) return true;
    return false;
}

int PixelsOf(const platform::gdi::Framebuffer& picture, COLORREF colour, int top, int bottom, int left, int right) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (picture.At(x, y) == colour) ++count;
    return count;
}

// The stream closes on return, so the file is complete when the caller gets its path.
std::string KlovaViewWindowTest::WriteLines(const std::string& name, const std::vector<std::string>& lines) const {
    const std::string path = files_ / name;
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : lines) out << line << '\n';
    return path;
}

}  // namespace view_tool
