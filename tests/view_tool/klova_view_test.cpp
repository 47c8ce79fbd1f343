// klova-view for real: the program started on an X server of the test's
// own, driven with xdotool, its window captured, its picks read back.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <thread>
#include <utility>

#include "common/sample_lines.h"
#include "platform/common/gdi/gdi.h"
#include "platform/common/kernel/temporary_folder.h"
#include "platform/reference/gdi/code_page.h"
#include "platform/reference/gdi/target_dc.h"
#include "support/case_names.h"
#include "view_tool/child_process.h"
#include "view_tool/control_look.h"
#include "view_tool/viewer_session.h"
#include "view_tool/viewer_window_test.h"
#include "view_tool/virtual_display.h"

namespace view_tool {
namespace {

using test_support::PrintTo;

const std::string PROGRAM = KLOVA_VIEW_PROGRAM;
constexpr int WIDTH = 520;
constexpr int ROWS = 20;
const std::string MONO_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
// Two presses at one place within this time are a double click.
constexpr std::chrono::milliseconds DOUBLE_CLICK_TIME{600};

TEST_F(KlovaViewWindowTest, PicksTheLinesSelectedByKeysClicksAndADragBeyondTheBottomEdge) {
    const ControlLook look = MeasureLook(false);
    const int rh = look.rowHeight;
    // The control fits itself to ROWS whole rows above the status row.
    const int height = ROWS * rh + rh / 2 + look.footRowHeight;
    auto rowY = [rh](int row) { return row * rh + rh / 2; };
    const int barX = WIDTH - 1 - look.barWidth / 2;
    const long count = 200;
    const std::string file = WriteLines("lines.txt", SampleLines(count));

    ViewerSession viewer(display_, ViewerWith({file}));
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
                                    "cat \"$1\" | \"$0\" " + OLD_LOOK +
                                        " --multiselect simple --style 3d --tabs '8, 16' --font "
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
    ViewerSession viewer(display_, ViewerWith({"--hscroll", "--free-top-index", file}));
    ASSERT_TRUE(viewer.HasWindow());
    viewer.WaitUntilLoaded(15);
    const int rowsShown = (480 - look.footRowHeight - look.hbarHeight) / look.rowHeight;

    viewer.Click(100, look.rowHeight + look.rowHeight / 2);
    viewer.WaitFor("a click", [](const TitleStatus& s) { return s.listIndex == 1 && s.selected == 1; });
    // With every line in view the drag timer does nothing: held below the
    // window for a dozen ticks, the caret stays. (The press waits out the
    // double-click time, or it would pick the line.)
    std::this_thread::sleep_for(DOUBLE_CLICK_TIME);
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

// Without --hscroll the first Right key shows the bar, with which the
// control scrolls sideways; Enter with no line selected prints nothing and
// says so by its status.
TEST_F(KlovaViewWindowTest, RightShowsTheHorizontalBarAndEnterWithNothingSelectedExitsWith5) {
    const ControlLook look = MeasureLook(false);
    const std::string file = WriteLines("wide.txt", SampleLines(15));
    ViewerSession viewer(display_, ViewerWith({"--multiselect", "simple", file}));
    ASSERT_TRUE(viewer.HasWindow());
    viewer.WaitUntilLoaded(15);
    const int rowsShown = (480 - look.footRowHeight - look.hbarHeight) / look.rowHeight;
    viewer.Key("Right");
    viewer.WaitFor("the key", [](const TitleStatus&) { return true; });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::optional<platform::gdi::Framebuffer> shot = viewer.Screenshot(ScreenshotPath("right.png"));
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->At(shot->width / 2, rowsShown * look.rowHeight + look.hbarHeight / 2), look.scrollBar);

    const Ending ending = viewer.EndWith("Return");
    EXPECT_EQ(ending.status, std::optional<int>(5)) << ending.errors;
    EXPECT_EQ(ending.output, "");
    EXPECT_NE(ending.errors.find("no line is selected"), std::string::npos) << ending.errors;
}

TEST_F(KlovaViewWindowTest, TheProgressBarGoesWhenAPipeEndsWithoutAnotherLine) {
    const ControlLook look = MeasureLook(false);
    const long count = 300;
    const std::string file = WriteLines("piped.txt", SampleLines(count));
    // The lines come at once, the end of the pipe a second later: the last
    // steps of loading change none of the control's pixels.
    ViewerSession viewer(display_, {"/bin/sh", "-c", "{ cat \"$1\"; sleep 1; } | \"$0\" " + OLD_LOOK, PROGRAM, file});
    ASSERT_TRUE(viewer.HasWindow());
    viewer.WaitUntilLoaded(count);

    const std::optional<platform::gdi::Framebuffer> shot = viewer.Screenshot(ScreenshotPath("loaded.png"));
    ASSERT_TRUE(shot.has_value());
    // Across the middle of where the bar was drawn, 8 pixels up from the bottom.
    const int y = shot->height - 8 - 6;
    const int left = 9;
    const int right = shot->width - look.barWidth - 9;
    int barPixels = 0;
    for (int x = left; x < right; ++x) {
        const COLORREF c = shot->At(x, y);
        if (c == RGB(224, 224, 224) || c == RGB(0, 96, 192)) ++barPixels;
    }
    EXPECT_LT(barPixels, (right - left) / 4) << "the progress bar is still on screen";
    EXPECT_EQ(viewer.EndWith("Escape").status, std::optional<int>(1));
}

// A tab right at the start of a line, and a carriage return before each line feed.
TEST_F(KlovaViewWindowTest, StripsCarriageReturnsAndStopsTabsEvery8CharactersUnlessTabsIsEmpty) {
    const ControlLook look = MeasureLook(false);
    const std::string file = WriteLines("crlf.txt", {"\tfirst\r", "\tsecond\r"});
    // 8 average characters of the system font are more than 30 pixels. The
    // second row, inside the caret's focus frame on the first.
    const int beforeFirstStop = 30;
    const int top = look.rowHeight + 2;
    const int bottom = 2 * look.rowHeight - 2;

    ViewerSession viewer(display_, ViewerWith({file}));
    ASSERT_TRUE(viewer.HasWindow());
    viewer.WaitUntilLoaded(2);
    const std::optional<platform::gdi::Framebuffer> stopped = viewer.Screenshot(ScreenshotPath("tabs.png"));
    ASSERT_TRUE(stopped.has_value());
    EXPECT_FALSE(HasDarkPixel(*stopped, top, bottom, 2, beforeFirstStop)) << "the tab is not a stop";
    EXPECT_TRUE(HasDarkPixel(*stopped, top, bottom, beforeFirstStop, 200)) << "no text after the stop";
    viewer.Key("End");
    viewer.Click(100, look.rowHeight / 2, "shift");
    viewer.WaitFor("both lines", [](const TitleStatus& s) { return s.selected == 2; });
    const Ending ending = viewer.EndWith("Return");
    ASSERT_EQ(ending.status, std::optional<int>(0)) << ending.errors;
    EXPECT_EQ(ending.output, "\tfirst\n\tsecond\n");

    ViewerSession untabbed(display_, ViewerWith({"--tabs", "", file}));
    ASSERT_TRUE(untabbed.HasWindow());
    untabbed.WaitUntilLoaded(2);
    const std::optional<platform::gdi::Framebuffer> boxed = untabbed.Screenshot(ScreenshotPath("no-tabs.png"));
    ASSERT_TRUE(boxed.has_value());
    EXPECT_TRUE(HasDarkPixel(*boxed, top, bottom, 2, beforeFirstStop)) << "--tabs \"\" still stops tabs";
    EXPECT_EQ(untabbed.EndWith("Escape").status, std::optional<int>(1));
}

// The rightmost ink of a row of the picture, or -1.
int InkEnd(const platform::gdi::Framebuffer& picture, int top, int bottom) {
    int end = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (IsDark(picture.At(x, y))) end = std::max(end, x);
    return end;
}

// With no options the window takes four fifths of the test display's
// 1280 by 1024 each way, and the lines show in a monospace face: ten narrow
// letters take as much room as ten wide ones.
TEST_F(KlovaViewWindowTest, OpensMostOfTheScreenWideInAMonospaceFace) {
    const std::string file = WriteLines("letters.txt", {"iiiiiiiiii", "MMMMMMMMMM"});
    ViewerSession viewer(display_, {PROGRAM, file});
    ASSERT_TRUE(viewer.HasWindow());
    viewer.WaitUntilLoaded(2);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::optional<platform::gdi::Framebuffer> shot = viewer.Screenshot(ScreenshotPath("default.png"));
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->width, 1024);
    EXPECT_EQ(shot->height, 819);
    const ControlLook look = MeasureLook(false, MONO_FONT, 13);  // 10 points at 96 dots per inch
    const int narrow = InkEnd(*shot, 2, look.rowHeight - 2);
    const int wide = InkEnd(*shot, look.rowHeight + 2, 2 * look.rowHeight - 2);
    EXPECT_GT(narrow, 40);
    EXPECT_LE(std::abs(wide - narrow), 4) << "the narrow letters end at " << narrow << ", the wide ones at " << wide;
    EXPECT_EQ(viewer.EndWith("Escape").status, std::optional<int>(1));
}

TEST_F(KlovaViewWindowTest, TakesAFaceNameInAnyCase) {
    const std::string file = WriteLines("one.txt", {"one line"});
    ViewerSession viewer(display_, ViewerWith({"--font", "dejavu SANS mono", "--size", "12", file}));
    ASSERT_TRUE(viewer.HasWindow());
    viewer.WaitUntilLoaded(1);
    EXPECT_EQ(viewer.EndWith("Escape").status, std::optional<int>(1));
}

struct CodePageCase {
    const char* name;
    std::vector<std::string> arguments;  // before the file
    std::vector<std::string> locale;     // the variables set, through env(1)
    platform::gdi::CodePage shownIn;
};

// The dark points of a part of a picture, from the top left of the box
// around them.
std::set<std::pair<int, int>> InkShape(const platform::gdi::Framebuffer& picture, int top, int bottom, int left,
                                       int right) {
    std::set<std::pair<int, int>> ink;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (IsDark(picture.At(x, y))) ink.insert({x, y});
    int leftmost = right, topmost = bottom;
    for (const auto& [x, y] : ink) leftmost = std::min(leftmost, x), topmost = std::min(topmost, y);
    std::set<std::pair<int, int>> shape;
    for (const auto& [x, y] : ink) shape.insert({x - leftmost, y - topmost});
    return shape;
}

// The text's ink in the system font, drawn here in the code page given.
std::set<std::pair<int, int>> InkShapeOf(const std::string& text, platform::gdi::CodePage codePage) {
    namespace gdi = platform::gdi;
    constexpr INT16 WIDE = 300, HIGH = 20;
    gdi::Framebuffer picture;
    picture.Resize(WIDE, HIGH, RGB(255, 255, 255));
    gdi::SetSystemCodePage(codePage);
    const HDC dc = gdi::CreateTargetDC({&picture, {0, 0}, {0, 0, WIDE, HIGH}});
    gdi::TextOut(dc, 0, 0, text.data(), static_cast<INT16>(text.size()));
    gdi::ReleaseDC(0, dc);
    gdi::Reset();
    return InkShape(picture, 0, HIGH, 0, WIDE);
}

class KlovaViewCodePageTest : public KlovaViewWindowTest, public testing::WithParamInterface<CodePageCase> {};

// The bytes of "café" in UTF-8, on the second row, clear of the caret's
// focus frame on the first and of the control's border.
TEST_P(KlovaViewCodePageTest, ShowsUtf8TextAsTheLocaleOrTheOptionSays) {
    const std::string cafe = "  caf\xC3\xA9";
    const ControlLook look = MeasureLook(false);
    const std::string file = WriteLines("cafe.txt", {"first", cafe});
    std::vector<std::string> arguments = GetParam().arguments;
    arguments.push_back(file);
    std::vector<std::string> command = ViewerWith(arguments);
    command.insert(command.begin(), GetParam().locale.begin(), GetParam().locale.end());
    command.insert(command.begin(), "env");

    ViewerSession viewer(display_, command);
    ASSERT_TRUE(viewer.HasWindow());
    viewer.WaitUntilLoaded(2);
    const std::optional<platform::gdi::Framebuffer> shot =
        viewer.Screenshot(ScreenshotPath(std::string(GetParam().name) + ".png"));
    ASSERT_TRUE(shot.has_value());
    const auto shown = InkShape(*shot, look.rowHeight + 1, 2 * look.rowHeight - 1, 3, 300);
    const platform::gdi::CodePage other = GetParam().shownIn == platform::gdi::CodePage::Utf8
                                              ? platform::gdi::CodePage::Windows1252
                                              : platform::gdi::CodePage::Utf8;
    ASSERT_NE(InkShapeOf(cafe, GetParam().shownIn), InkShapeOf(cafe, other));
    EXPECT_EQ(shown, InkShapeOf(cafe, GetParam().shownIn));
    EXPECT_EQ(viewer.EndWith("Escape").status, std::optional<int>(1));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, KlovaViewCodePageTest,
    testing::Values(
        CodePageCase{"AUtf8Locale", {}, {"LC_ALL=", "LC_CTYPE=", "LANG=C.UTF-8"}, platform::gdi::CodePage::Utf8},
        CodePageCase{"LcCtypeBeforeLang", {}, {"LC_ALL=", "LC_CTYPE=C.UTF-8", "LANG=C"}, platform::gdi::CodePage::Utf8},
        // Taken by its name: what the user types is UTF-8 all the same.
        CodePageCase{
            "AUtf8LocaleNotInstalled", {}, {"LC_ALL=", "LC_CTYPE=", "LANG=xx_YY.UTF-8"}, platform::gdi::CodePage::Utf8},
        CodePageCase{"TheCLocale", {}, {"LC_ALL=", "LC_CTYPE=", "LANG=C"}, platform::gdi::CodePage::Windows1252},
        CodePageCase{"Codepage1252InAUtf8Locale",
                     {"--codepage", "1252"},
                     {"LC_ALL=C.UTF-8"},
                     platform::gdi::CodePage::Windows1252},
        CodePageCase{"CodepageUtf8InTheCLocale", {"--codepage", "utf-8"}, {"LC_ALL=C"}, platform::gdi::CodePage::Utf8}),
    test_support::CaseNames{});

struct DisplayCase {
    const char* name;
    std::vector<std::string> environment;  // run through env(1)
    std::string message;
    bool alone = false;  // the message is all there is on standard error
};

class KlovaViewDisplayTest : public testing::TestWithParam<DisplayCase> {};

// Status 3 tells a missing window from Escape's 1 and a bad command line's 2.
TEST_P(KlovaViewDisplayTest, SaysWhyNoWindowOpensWithStatus3) {
    platform::kernel::TemporaryFolder files("klova-view");
    const std::string file = files / "one.txt";
    std::ofstream(file) << "one line\n";
    std::vector<std::string> argv = {"/usr/bin/env"};
    argv.insert(argv.end(), GetParam().environment.begin(), GetParam().environment.end());
    // As for every viewer run: the display libraries' memory kept to the end is no leak of the viewer's.
    argv.insert(argv.end(), {"ASAN_OPTIONS=detect_leaks=0", PROGRAM, file});
    const CommandResult result = RunCommand(argv, {}, COMMAND_DEADLINE);
    EXPECT_EQ(result.status, std::optional<int>(3)) << result.errors;
    EXPECT_NE(result.errors.find("klova-view: " + GetParam().message), std::string::npos) << result.errors;
    // Told before the window system is started, which has its own complaints.
    if (GetParam().alone) {
        EXPECT_EQ(result.errors, "klova-view: " + GetParam().message + "\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Displays, KlovaViewDisplayTest,
    testing::Values(DisplayCase{"NoneNamed",
                                {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"},
                                "no display to open a window on: DISPLAY and WAYLAND_DISPLAY are not set",
                                true},
                    // Where Wayland's library would complain first of the runtime folder.
                    DisplayCase{"NoneNamedNorARuntimeFolder",
                                {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "-u",
                                 "XDG_RUNTIME_DIR"},
                                "no display to open a window on: DISPLAY and WAYLAND_DISPLAY are not set",
                                true},
                    DisplayCase{"OneWithNoServer",
                                {"-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "DISPLAY=:9871"},
                                "cannot open the display (DISPLAY=:9871): no display server there accepts"},
                    DisplayCase{"OneWithNoServerNorARuntimeFolder",
                                {"-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "-u", "XDG_RUNTIME_DIR",
                                 "DISPLAY=:9871"},
                                "cannot open the display (DISPLAY=:9871): no display server there accepts the "
                                "connection",
                                true}),
    test_support::CaseNames{});

TEST_F(KlovaViewWindowTest, SigtermInItsEventLoopClosesTheFormSoThatItsListFileGoes) {
    constexpr long LINES = 20000;  // more than one block: the list file is on disk
    const std::string file = WriteLines("many.txt", SampleLines(LINES));
    const platform::kernel::TemporaryFolder lists("klova-view-lists");
    std::vector<std::string> command = ViewerWith({file});
    command.insert(command.begin(), {"env", "TMPDIR=" + lists.Path().string()});
    ViewerSession viewer(display_, command);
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
    bool pointsAtHelp = true;  // a bad option is followed by a line pointing at --help; a bad file is not

    // Tells each case by its command line in the test's output.
    std::string Description() const {
        std::string line;
        for (const std::string& argument : arguments) line += argument + ' ';
        return line;
    }
};

class KlovaViewCommandLineTest : public testing::TestWithParam<BadCommandLine> {};

TEST_P(KlovaViewCommandLineTest, RefusesWithAMessageAndStatus2) {
    std::vector<std::string> argv = {PROGRAM};
    argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const CommandResult result = RunCommand(argv, {}, COMMAND_DEADLINE);
    EXPECT_EQ(result.status, std::optional<int>(2));
    EXPECT_NE(result.errors.find("klova-view: " + GetParam().message), std::string::npos) << result.errors;
    // The one line is not buried under the usage.
    EXPECT_EQ(result.errors.find("usage:"), std::string::npos) << result.errors;
    EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), GetParam().pointsAtHelp ? 2 : 1)
        << result.errors;
    if (GetParam().pointsAtHelp) {
        EXPECT_TRUE(result.errors.ends_with("\nklova-view: see klova-view --help for the options\n")) << result.errors;
    }
    EXPECT_EQ(result.output, "");
}

// The control's own text says only that its list file cannot be opened; the
// viewer adds the folder, and no window is needed to find that out.
TEST(KlovaViewListFolderTest, AMissingFolderForListFilesIsNamedWithHowToMendIt) {
    platform::kernel::TemporaryFolder files("klova-view");
    const std::string file = files / "one.txt";
    std::ofstream(file) << "one line\n";
    const std::string missing = (files / "gone").string();
    const CommandResult result = RunCommand({PROGRAM, file}, {"TMPDIR=" + missing}, COMMAND_DEADLINE);
    EXPECT_EQ(result.status, std::optional<int>(1));
    EXPECT_EQ(result.errors, "klova-view: the control cannot be made: Unable to Open List File: the list files are made in " +
                                 missing + " (TMPDIR), which does not exist: make that folder, or set TMPDIR to one that does\n");
}

INSTANTIATE_TEST_SUITE_P(
    Options, KlovaViewCommandLineTest,
    testing::Values(
        BadCommandLine{"AnUnknownMode",
                       {"--multiselect", "all"},
                       "bad value for --multiselect: \"all\": the modes are none, simple and extended\n"},
        BadCommandLine{"AnUnknownStyle", {"--style", "round"}, "bad value for --style: \"round\": the styles are"},
        BadCommandLine{"TabsWithAWord",
                       {"--tabs", "8, x"},
                       "bad value for --tabs: \"8, x\": \"x\" is not a number from 1 to 32767"},
        BadCommandLine{"TabsOutOfOrder",
                       {"--tabs", "16, 8"},
                       "bad value for --tabs: \"16, 8\": the stops must increase, and 8 follows 16"},
        BadCommandLine{"TabsWithAnEmptyStop",
                       {"--tabs", "8,,16"},
                       "bad value for --tabs: \"8,,16\": \"\" is not a number from 1 to 32767"},
        BadCommandLine{
            "TwentyOneTabs",
            {"--tabs", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21"},
            "bad value for --tabs: \"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21\": more than 20 stops"},
        BadCommandLine{"TabsOver79Characters",
                       {"--tabs", std::string(80, '1')},
                       "bad value for --tabs: \"" + std::string(80, '1') + "\": longer than 79 characters"},
        BadCommandLine{"AnUnknownFace",
                       {"--font", "Comic"},
                       "bad value for --font: \"Comic\": no face of that name; the faces known are "
                       "DejaVu Sans, DejaVu Sans Mono, DejaVu Serif, or give a font file"},
        BadCommandLine{"ASizeOf0",
                       {"--size", "0"},
                       "bad value for --size: \"0\": a size is a whole number of points from 1 to 192\n"},
        BadCommandLine{"ASizeOf193", {"--size", "193"}, "bad value for --size: \"193\": a size is a whole number"},
        BadCommandLine{"ASizeInWords", {"--size", "abc"}, "bad value for --size: \"abc\": a size is a whole number"},
        BadCommandLine{"AnUnknownCodePage",
                       {"--codepage", "437"},
                       "bad value for --codepage: \"437\": the code pages are 1252 and utf-8"},
        BadCommandLine{"ASizeWithoutValue", {"--size"}, "--size needs a value"},
        BadCommandLine{"AWindowWithoutItsHeight", {"--window", "640"}, "bad value for --window: \"640\""},
        BadCommandLine{"AWindowOfNoWidth", {"--window", "0x480"}, "bad value for --window: \"0x480\""},
        BadCommandLine{"AnUnknownOption", {"--frobnicate"}, "unknown option --frobnicate"},
        BadCommandLine{"AMissingFile",
                       {"/nonexistent/lines.txt"},
                       "cannot read /nonexistent/lines.txt: No such file or directory",
                       false},
        BadCommandLine{"AFolder", {"/"}, "cannot read /: Is a directory", false},
        BadCommandLine{"AMissingFont",
                       {"--font", "/nonexistent/font.ttf"},
                       "bad value for --font: \"/nonexistent/font.ttf\": the font file cannot be read: "
                       "No such file or directory\n"}),
    test_support::CaseNames{});

}  // namespace
}  // namespace view_tool
