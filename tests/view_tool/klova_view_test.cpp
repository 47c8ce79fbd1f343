// klova-view for real: the program started on an X server of the test's
// own, driven with xdotool, its window captured, its picks read back.
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <ostream>
#include <thread>

#include "common/sample_lines.h"
#include "support/temporary_directory.h"
#include "view_tool/child_process.h"
#include "view_tool/control_look.h"
#include "view_tool/viewer_session.h"
#include "view_tool/virtual_display.h"

namespace view_tool {
namespace {

const std::string PROGRAM = KLOVA_VIEW_PROGRAM;
constexpr int WIDTH = 520;
constexpr int ROWS = 20;
const std::string MONO_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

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

bool IsDark(COLORREF c) {
    return GetRValue(c) < 128 && GetGValue(c) < 128 && GetBValue(c) < 128;
}

// Every pixel of a stretch of one pixel row is of one colour.
::testing::AssertionResult RowIs(const platform::gdi::Framebuffer& picture, int y, int left, int right,
                                 COLORREF colour) {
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

class KlovaViewWindowTest : public testing::Test {
protected:
    void SetUp() override {
        if (!display_.Started()) GTEST_SKIP() << "no X server for the viewer: " << display_.Failure();
    }

    // The lines, one a line, in a file of the test's own: its path.
    std::string WriteLines(const std::string& name, const std::vector<std::string>& lines) const {
        const std::string path = files_ / name;
        std::ofstream out(path);
        for (const std::string& line : lines) out << line << '\n';
        return path;
    }
    std::string ScreenshotPath(const std::string& name) const { return files_ / name; }

    TemporaryDirectory files_{"klova-view"};
    VirtualDisplay display_;
};

TEST_F(KlovaViewWindowTest, PicksTheLinesSelectedByKeysClicksAndADragBeyondTheBottomEdge) {
    const ControlLook look = MeasureLook(false);
    const int rh = look.rowHeight;
    const int height = ROWS * rh + rh / 2;  // the control fits itself to ROWS whole rows
    auto rowY = [rh](int row) { return row * rh + rh / 2; };
    const int barX = WIDTH - 1 - look.barWidth / 2;
    const long count = 200;
    const std::string file = WriteLines("lines.txt", SampleLines(count));

    ViewerSession viewer(display_, {PROGRAM, file});
    ASSERT_TRUE(viewer.HasWindow());
    viewer.WaitUntilLoaded(count);
    viewer.Resize(WIDTH, height);

    // The control follows the window: End shows the last ROWS lines.
    viewer.Key("End");
    viewer.WaitFor("End", [&](const TitleStatus& s) { return s.listIndex == 199 && s.topIndex == count - ROWS; });
    viewer.Key("Home");
    viewer.WaitFor("Home", [](const TitleStatus& s) { return s.listIndex == 0 && s.topIndex == 0 && s.selected == 1; });
    viewer.Key("Next");
    viewer.WaitFor("Page Down", [](const TitleStatus& s) { return s.listIndex == ROWS - 1 && s.topIndex == 0; });

    // The thumb dragged past the bar's end shows the last page; the caret stays.
    viewer.Press(barX, look.arrowHeight + look.thumbHeight / 2 + 1);
    viewer.MoveTo(barX, height / 2);
    viewer.MoveTo(barX, height + 60);
    viewer.Release();
    viewer.WaitFor("the thumb at the end",
                   [&](const TitleStatus& s) { return s.topIndex == count - ROWS && s.listIndex == ROWS - 1; });
    viewer.Click(barX, look.arrowHeight / 2 + 1);
    const long afterClick =
        viewer.WaitFor("the up arrow", [&](const TitleStatus& s) { return s.topIndex < count - ROWS; }).topIndex;
    // Held, the arrow repeats.
    viewer.Press(barX, look.arrowHeight / 2 + 1);
    viewer.WaitFor("the up arrow held", [&](const TitleStatus& s) { return s.topIndex <= afterClick - 5; });
    viewer.Release();

    viewer.Key("Home");
    viewer.WaitFor("Home", [](const TitleStatus& s) { return s.listIndex == 0 && s.topIndex == 0; });
    viewer.Click(100, rowY(2));
    viewer.WaitFor("a click", [](const TitleStatus& s) { return s.listIndex == 2 && s.selected == 1; });
    viewer.Click(100, rowY(4), "shift");
    viewer.WaitFor("a Shift+click", [](const TitleStatus& s) { return s.listIndex == 4 && s.selected == 3; });
    viewer.Click(100, rowY(7), "ctrl");
    viewer.WaitFor("a Ctrl+click", [](const TitleStatus& s) { return s.listIndex == 7 && s.selected == 4; });

    // A press on line 10, the pointer held below the window until the view
    // has scrolled, then brought back to the third row and released there.
    viewer.Press(100, rowY(10));
    viewer.WaitFor("the press", [](const TitleStatus& s) { return s.listIndex == 10 && s.selected == 1; });
    viewer.MoveTo(100, height + 40);
    viewer.WaitFor("scrolling by the drag timer", [](const TitleStatus& s) { return s.topIndex >= 12; });
    viewer.MoveTo(100, rowY(2));
    const TitleStatus dragged = viewer.WaitFor("the pointer back in the window",
                                               [](const TitleStatus& s) { return s.listIndex == s.topIndex + 2; });
    viewer.Release();
    const long top = dragged.topIndex;
    EXPECT_EQ(dragged.selected, top + 2 - 10 + 1);

    viewer.Click(100, rowY(ROWS - 2), "ctrl");
    viewer.WaitFor("a Ctrl+click after the drag", [&](const TitleStatus& s) {
        return s.topIndex == top && s.listIndex == top + ROWS - 2 && s.selected == dragged.selected + 1;
    });

    const std::optional<platform::gdi::Framebuffer> shot = viewer.Screenshot(ScreenshotPath("picker.png"));
    ASSERT_TRUE(shot.has_value());
    ASSERT_EQ(shot->width, WIDTH);
    ASSERT_EQ(shot->height, height);
    // Right of the texts, inside the rows: highlighted rows are lines 10 and
    // on (rows 0 to 2 here) and the Ctrl+clicked one.
    const int left = 400;
    const int right = WIDTH - look.barWidth - 8;
    for (int row : {0, 1, 2, ROWS - 2}) EXPECT_TRUE(RowIs(*shot, rowY(row), left, right, look.highlight)) << row;
    for (int row : {3, 10, ROWS - 3, ROWS - 1})
        EXPECT_TRUE(RowIs(*shot, rowY(row), left, right, RGB(255, 255, 255))) << row;
    EXPECT_TRUE(HasDarkPixel(*shot, 3 * rh, 4 * rh, 0, 200)) << "no text on an unselected row";
    // The control ends at the last whole row, its border there; the form below.
    EXPECT_TRUE(IsDark(shot->At(WIDTH / 2, ROWS * rh - 1)));
    EXPECT_TRUE(RowIs(*shot, ROWS * rh + 2, 0, WIDTH, RGB(255, 255, 255)));
    EXPECT_EQ(shot->At(barX, ROWS * rh - look.arrowHeight - 4), look.scrollBar);

    const Ending ending = viewer.EndWith("Return");
    ASSERT_EQ(ending.status, std::optional<int>(0)) << ending.errors;
    std::vector<std::string> expected;
    for (long line = 10; line <= top + 2; ++line) expected.push_back(common::SampleLine(line));
    expected.push_back(common::SampleLine(top + ROWS - 2));
    EXPECT_EQ(ending.output, Joined(expected));
}

TEST_F(KlovaViewWindowTest, TogglesLinesFromAPipeInSimpleModeAndAReleaseOutsideStopsTheDrag) {
    const ControlLook look = MeasureLook(true, MONO_FONT, 16);  // 12 points at 96 dots per inch
    auto rowY = [&look](int row) { return 1 + row * look.rowHeight + look.rowHeight / 2; };
    const long count = 500;
    std::vector<std::string> lines;
    for (long i = 0; i < count; ++i) lines.push_back("item " + std::to_string(i) + "\tcolumn\tend");
    const std::string file = WriteLines("tabbed.txt", lines);

    ViewerSession viewer(display_, {"/bin/sh", "-c",
                                    "cat \"$1\" | \"$0\" --multiselect simple --style 3d --tabs '8, 16' --font "
                                    "\"$2\" --size 12",
                                    PROGRAM, file, MONO_FONT});
    ASSERT_TRUE(viewer.HasWindow());
    viewer.WaitUntilLoaded(count);
    for (const char* key : {"Down", "space", "Down", "Down", "space"}) viewer.Key(key);
    viewer.WaitFor("two lines toggled", [](const TitleStatus& s) { return s.listIndex == 3 && s.selected == 2; });
    viewer.Click(60, rowY(5));
    viewer.WaitFor("a click toggling", [](const TitleStatus& s) { return s.listIndex == 5 && s.selected == 3; });

    // A press toggles line 7 and starts the drag timer, which moves the caret
    // while the pointer is below the window; the release there ends it,
    // though the control never sees that release.
    viewer.Press(60, rowY(7));
    viewer.MoveTo(60, 560);
    viewer.WaitFor("the caret moved by the drag timer", [](const TitleStatus& s) { return s.listIndex >= 12; });
    viewer.Release();
    // The title follows within a few tenths of a second; a running timer
    // would move the caret by a line every 50 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const TitleStatus released = viewer.WaitFor("the release", [](const TitleStatus&) { return true; });
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const TitleStatus later = viewer.WaitFor("a look later", [](const TitleStatus&) { return true; });
    EXPECT_EQ(later.listIndex, released.listIndex) << "the drag timer runs on after the release";
    EXPECT_EQ(later.selected, 4);

    const Ending ending = viewer.EndWith("Return");
    ASSERT_EQ(ending.status, std::optional<int>(0)) << ending.errors;
    EXPECT_EQ(ending.output, Joined({lines[1], lines[3], lines[5], lines[7]}));
}

TEST_F(KlovaViewWindowTest, EscapeLeavesWithoutOutputAndAFreeTopIndexKeepsAShortListStill) {
    const ControlLook look = MeasureLook(false);
    const std::string file = WriteLines("short.txt", SampleLines(15));
    ViewerSession viewer(display_, {PROGRAM, "--hscroll", "--free-top-index", file});
    ASSERT_TRUE(viewer.HasWindow());
    viewer.WaitUntilLoaded(15);
    const int rowsShown = (480 - look.hbarHeight) / look.rowHeight;

    viewer.Click(100, look.rowHeight + look.rowHeight / 2);
    viewer.WaitFor("a click", [](const TitleStatus& s) { return s.listIndex == 1 && s.selected == 1; });
    // With every line in view the drag timer does nothing: held below the
    // window for a dozen ticks, the caret stays.
    viewer.Press(100, look.rowHeight + look.rowHeight / 2);
    viewer.MoveTo(100, 600);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    viewer.MoveTo(100, look.rowHeight + look.rowHeight / 2);
    viewer.Release();
    const TitleStatus still = viewer.WaitFor("the release", [](const TitleStatus&) { return true; });
    EXPECT_EQ(still.listIndex, 1);
    EXPECT_EQ(still.topIndex, 0);

    const std::optional<platform::gdi::Framebuffer> shot = viewer.Screenshot(ScreenshotPath("short.png"));
    ASSERT_TRUE(shot.has_value());
    // The horizontal scroll bar under the last whole row.
    EXPECT_EQ(shot->At(shot->width / 2, rowsShown * look.rowHeight + look.hbarHeight / 2), look.scrollBar);

    const Ending ending = viewer.EndWith("Escape");
    EXPECT_EQ(ending.status, std::optional<int>(1)) << ending.errors;
    EXPECT_EQ(ending.output, "");
}

TEST_F(KlovaViewWindowTest, SigtermInItsEventLoopClosesTheFormSoThatItsListFileGoes) {
    constexpr long LINES = 20000;  // more than one block: the list file is on disk
    const std::string file = WriteLines("many.txt", SampleLines(LINES));
    const TemporaryDirectory lists("klova-view-lists");
    ViewerSession viewer(display_, {"env", "TMPDIR=" + lists.Path().string(), PROGRAM, file});
    ASSERT_TRUE(viewer.HasWindow());
    viewer.WaitUntilLoaded(LINES);
    EXPECT_EQ(lists.Files().size(), 1u) << "its list file";

    const Ending ending = viewer.EndWithSignal(SIGTERM);
    // 143 is also what a kill by the signal reads as; the file left behind would tell that.
    EXPECT_EQ(ending.status, std::optional<int>(143)) << ending.errors;
    EXPECT_EQ(lists.Files(), std::vector<std::string>{});
    EXPECT_EQ(ending.output, "");
}

struct BadCommandLine {
    const char* name;
    std::vector<std::string> arguments;
    std::string message;
};

// Tells each case by its command line in the test's output.
void PrintTo(const BadCommandLine& line, std::ostream* out) {
    for (const std::string& argument : line.arguments) *out << argument << ' ';
}

class KlovaViewCommandLineTest : public testing::TestWithParam<BadCommandLine> {};

TEST_P(KlovaViewCommandLineTest, RefusesWithAMessageAndStatus2) {
    std::vector<std::string> argv = {PROGRAM};
    argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const CommandResult result = RunCommand(argv, {}, COMMAND_DEADLINE);
    EXPECT_EQ(result.status, std::optional<int>(2));
    EXPECT_NE(result.errors.find("klova-view: " + GetParam().message), std::string::npos) << result.errors;
    EXPECT_EQ(result.output, "");
}

INSTANTIATE_TEST_SUITE_P(
    Options, KlovaViewCommandLineTest,
    testing::Values(BadCommandLine{"AnUnknownMode", {"--multiselect", "many"}, "bad value for --multiselect"},
                    BadCommandLine{"AnUnknownStyle", {"--style", "round"}, "bad value for --style"},
                    BadCommandLine{"TabsWithAWord", {"--tabs", "8, x"}, "bad value for --tabs"},
                    BadCommandLine{"TabsOutOfOrder", {"--tabs", "16, 8"}, "bad value for --tabs"},
                    BadCommandLine{"ASizeOf0", {"--size", "0"}, "bad value for --size"},
                    BadCommandLine{"ASizeWithoutValue", {"--size"}, "--size needs a value"},
                    BadCommandLine{"AnUnknownOption", {"--frobnicate"}, "unknown option --frobnicate"},
                    BadCommandLine{"AMissingFile", {"/nonexistent/lines.txt"}, "cannot open /nonexistent/lines.txt"},
                    BadCommandLine{"AMissingFont", {"--font", "/nonexistent/font.ttf"}, "the options cannot be used"}),
    [](const testing::TestParamInfo<BadCommandLine>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace view_tool
