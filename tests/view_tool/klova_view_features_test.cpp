// klova-view's finds by pattern, its filter, following a growing file, the
// searches the command line asks for and copying to the clipboard, driven
// with xdotool on the test's own X server.
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "view_tool/control_look.h"
#include "view_tool/viewer_session.h"
#include "view_tool/viewer_window_test.h"

namespace view_tool {
namespace {

constexpr COLORREF NOTICE_BACKGROUND = RGB(255, 232, 160);
constexpr int STRIP_LOOK = 12;
// Time for a drawing to finish, or for a change that must not come to show itself. Neither can be
// waited for through the title.
constexpr std::chrono::milliseconds DRAWN{400};

// Sample lines with a request id in every 50th: "id=A17".
std::vector<std::string> LinesWithIds(long count) {
    std::vector<std::string> lines = SampleLines(count);
    // The id is the line's own index, counted from 0. With 1000 lines the ids are 7, 57, 107 and
    // so on to 957: 20 in all, of which one has a single digit, one has two and 18 have three. The
    // matches expected below follow from this.
    for (long line = 7; line < count; line += 50) lines[line] += " id=A" + std::to_string(line);
    return lines;
}

// Asks for a single selected line as well as the caret, so a find that left an earlier selection
// standing would not pass.
std::function<bool(const TitleStatus&)> CaretOn(long line) {
    return [line](const TitleStatus& s) { return s.listIndex == line && s.selected == 1; };
}

TEST_F(KlovaViewWindowTest, FindsByAPatternFiltersPicksFromTheFilterAndGoesBackToTheSameLine) {
    const std::vector<std::string> lines = LinesWithIds(1000);
    const std::string file = WriteLines("ids.txt", lines);
    ViewerSession viewer(display_, ViewerWith({file}));
    ASSERT_TRUE(viewer.HasWindow());
    viewer.WaitUntilLoaded(1000);

    // Ctrl+R makes the field's text a pattern; a bad one says so and moves nothing.
    viewer.Key("ctrl+f");
    viewer.Key("ctrl+r");
    viewer.Type("id=a\\d{3}\\b");
    viewer.Key("Return");
    viewer.WaitFor("the first three-digit id", CaretOn(107));
    viewer.Key("F3");
    viewer.WaitFor("the next", CaretOn(157));
    viewer.Key("Escape");

    // The filter: the lines with an id of two digits, by their numbers.
    viewer.Type("&");
    viewer.Type("id=A\\d{1,2}$");
    viewer.Key("Return");
    const TitleStatus filtered = viewer.WaitFor("the filter's two matches", [](const TitleStatus& s) {
        return s.input.ends_with("  filter") && s.listCount == 2;
    });
    EXPECT_EQ(filtered.input, file + "  filter");
    std::this_thread::sleep_for(DRAWN);
    ASSERT_TRUE(viewer.Screenshot(ScreenshotPath("filter.png")).has_value());
    viewer.Key("Escape");  // the field
    viewer.Key("Home");
    viewer.Key("Down");
    viewer.WaitFor("the filter's second line", CaretOn(1));
    viewer.Key("Escape");  // the filter's list: back, on the line it stood for
    viewer.WaitFor("the input's list on line 57", [](const TitleStatus& s) {
        return !s.input.ends_with("filter") && s.listCount == 1000 && s.listIndex == 57 && s.selected == 1;
    });

    // Picked from the filter's list, the input's lines are printed as they are.
    viewer.Key("ctrl+l");
    // Only 107 and 157 have an id that begins with 1.
    viewer.Type("id=a1");
    viewer.Key("Return");
    viewer.WaitFor("the ids from 1", [](const TitleStatus& s) { return s.input.ends_with("filter") && s.listCount == 2; });
    viewer.Key("Escape");
    viewer.Key("Home");
    viewer.Key("shift+End");
    viewer.WaitFor("both selected", [](const TitleStatus& s) { return s.selected == 2; });
    const Ending ending = viewer.EndWith("Return");
    ASSERT_EQ(ending.status, std::optional<int>(0)) << ending.errors;
    EXPECT_EQ(ending.output, Joined({lines[107], lines[157]}));
}

TEST_F(KlovaViewWindowTest, TheCommandLineFindsAndFiltersOnceTheLinesAreLoaded) {
    const std::string file = WriteLines("ids.txt", LinesWithIds(1000));
    // Matches 907 and 957; the search from the top stops at the first.
    ViewerSession finding(display_, ViewerWith({"--regex", "--find", "A9\\d7", file}));
    ASSERT_TRUE(finding.HasWindow());
    finding.WaitFor("the line found", CaretOn(907));
    // Return in the open field would search on instead of picking the line, so the field is closed
    // first.
    finding.Key("Escape");  // the find field
    const Ending found = finding.EndWith("Return");
    EXPECT_EQ(found.status, std::optional<int>(0));
    EXPECT_NE(found.errors.find("klova-view: find found a line in "), std::string::npos) << found.errors;

    ViewerSession filtering(display_, ViewerWith({"--filter", "id=a", file}));
    ASSERT_TRUE(filtering.HasWindow());
    filtering.WaitFor("the filter", [](const TitleStatus& s) { return s.input.ends_with("filter") && s.listCount == 20; });
    const Ending filtered = filtering.EndWith("Escape");
    EXPECT_NE(filtered.errors.find("klova-view: filter of 20 lines in "), std::string::npos) << filtered.errors;
}

TEST_F(KlovaViewWindowTest, FollowingAFileAddsItsNewLinesAndStaysAtTheEndUnlessScrolledAway) {
    const ControlLook look = MeasureLook(false);
    const std::string file = WriteLines("growing.txt", SampleLines(200));
    ViewerSession viewer(display_, ViewerWith({"--follow", file}));
    ASSERT_TRUE(viewer.HasWindow());
    // The window is 480 pixels high, so rows of 16 pixels give 30 and the top line must be 170 or
    // later. The status row leaves room for fewer rows, which only moves the top further down, so
    // the bound still holds.
    const int rows = 480 / look.rowHeight;
    const long lastTop = viewer.WaitFor("the end of 200 lines in view", [&](const TitleStatus& s) {
        return !s.loading && s.listCount == 200 && s.topIndex >= 200 - rows;
    }).topIndex;
    // Opened to append and flushed after each write, so that the viewer meets the file growing in
    // steps while it is open.
    std::ofstream growing(file, std::ios::app | std::ios::binary);
    growing << Joined(SampleLines(50)) << std::flush;
    viewer.WaitFor("50 lines more, the end still in view", [&](const TitleStatus& s) {
        // Exactly as many lines further down as were added: the view moved with the end.
        return s.listCount == 250 && s.topIndex == lastTop + 50;
    });

    // Scrolled away, the view stays where the user put it.
    viewer.Key("Home");
    viewer.WaitFor("at the top", [](const TitleStatus& s) { return s.topIndex == 0; });
    growing << "one more\n" << std::flush;
    viewer.WaitFor("251 lines", [](const TitleStatus& s) { return s.listCount == 251; });
    // The pause comes first because the top is still 0 right after the line is added; a late jump
    // to the end would otherwise be missed.
    std::this_thread::sleep_for(DRAWN);
    EXPECT_EQ(viewer.WaitFor("the top kept", [](const TitleStatus& s) { return s.topIndex == 0; }).topIndex, 0);
    // A line without its line feed waits for it.
    growing << "half" << std::flush;
    std::this_thread::sleep_for(DRAWN);
    EXPECT_EQ(viewer.WaitFor("no half line", [](const TitleStatus& s) { return s.listCount == 251; }).listCount, 251);
    growing << " and whole\n" << std::flush;
    viewer.Key("ctrl+End");
    // Index 251 is the 252nd line: 200 at the start, 50 and 1 added, and this one, which counts
    // only now that its line feed is written.
    viewer.WaitFor("the last line", CaretOn(251));
    const Ending ending = viewer.EndWith("Return");
    EXPECT_EQ(ending.output, "half and whole\n");
}

TEST_F(KlovaViewWindowTest, CtrlCCopiesTheSelectedLinesAndSaysHowMany) {
    const std::string file = WriteLines("lines.txt", SampleLines(100));
    ViewerSession viewer(display_, ViewerWith({file}));
    ASSERT_TRUE(viewer.HasWindow());
    viewer.WaitUntilLoaded(100);
    viewer.Key("Home");
    viewer.Key("shift+Down");
    viewer.Key("shift+Down");
    viewer.WaitFor("three selected", [](const TitleStatus& s) { return s.selected == 3; });
    viewer.Key("ctrl+c");
    std::this_thread::sleep_for(DRAWN);
    const std::optional<platform::gdi::Framebuffer> shot = viewer.Screenshot(ScreenshotPath("copied.png"));
    ASSERT_TRUE(shot.has_value());
    // At least half of the lowest 12 pixel rows must have the notice's colour; the notice's text
    // may take up the rest.
    EXPECT_GT(PixelsOf(*shot, NOTICE_BACKGROUND, shot->height - STRIP_LOOK, shot->height, 0, shot->width),
              shot->width * STRIP_LOOK / 2)
        << "no notice of the lines copied";
    // Escape ends the viewer without a pick, which is status 1.
    EXPECT_EQ(viewer.EndWith("Escape").status, std::optional<int>(1));
}

TEST_F(KlovaViewWindowTest, WithPiecesALongLineAndANulShowAndEnterPrintsTheirOwnBytesOnce) {
    using namespace std::string_literals;
    const std::string longLine = "long " + std::string(80'000, 'x');
    // The s suffix makes a string of three bytes; a plain literal would be cut at the NUL.
    const std::string withNul = "a\0b"s;
    const std::string file = WriteLines("unheld.txt", {"first", longLine, withNul});
    ViewerSession viewer(display_, ViewerWith({"--pieces", file}));
    ASSERT_TRUE(viewer.HasWindow());
    // The long line in 41 pieces of 1,968 bytes at most, and nothing not loaded.
    const TitleStatus loaded = viewer.WaitUntilLoaded(43);
    // Without the option, a line with a NUL would be counted here as not loaded.
    EXPECT_EQ(loaded.notice, "");
    std::this_thread::sleep_for(DRAWN);
    ASSERT_TRUE(viewer.Screenshot(ScreenshotPath("pieces.png")).has_value());
    viewer.Key("ctrl+a");
    // The long line has 80,005 bytes: 40 full pieces take 78,720 and the 41st holds the other
    // 1,285. With the first line and the one with the NUL, that makes 43 rows.
    viewer.WaitFor("every line", [](const TitleStatus& s) { return s.selected == 43; });
    const Ending ending = viewer.EndWith("Return");
    ASSERT_EQ(ending.status, std::optional<int>(0)) << ending.errors;
    // Though 41 selected rows belong to the long line, it is printed once, with no line feeds
    // where the pieces meet.
    EXPECT_EQ(ending.output, "first\n" + longLine + "\n" + withNul + "\n");
}

}  // namespace
}  // namespace view_tool
