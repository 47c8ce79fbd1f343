// klova-view as a picker: the notice of lines not loaded, the find and
// go-to fields, Ctrl+A and a double click, driven with xdotool on the
// test's own X server and seen in screenshots.
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "common/line_intake.h"
#include "store/lines.h"
#include "support/line_files.h"
#include "view_tool/control_look.h"
#include "view_tool/viewer_session.h"
#include "view_tool/viewer_window_test.h"

using namespace klova;

namespace view_tool {
namespace {

const std::string PROGRAM = KLOVA_VIEW_PROGRAM;
// The strip at the window's foot: a notice on amber, a field on white under
// a grey line, what came of it in red.
constexpr COLORREF NOTICE_BACKGROUND = RGB(255, 232, 160);
constexpr COLORREF FIELD_BORDER = RGB(96, 96, 96);
constexpr COLORREF MESSAGE = RGB(170, 0, 0);
constexpr COLORREF STATUS_BACKGROUND = RGB(236, 236, 236);
// The strip is about a row of the system font high.
constexpr int STRIP_LOOK = 12;
// A field's drawing follows its key in the next turn of the event loop.
constexpr std::chrono::milliseconds DRAWN{400};

// The lines with something to find, among sample lines.
std::vector<std::string> FindableLines() {
    std::vector<std::string> lines = SampleLines(300);
    lines[40] = "Error: the disk";
    lines[120] = "an error again";
    lines[250] = "ERROR, loud";
    return lines;
}

bool StripIsThere(const platform::gdi::Framebuffer& shot, COLORREF background) {
    const int top = shot.height - STRIP_LOOK;
    return PixelsOf(shot, background, top, shot.height, 0, shot.width) > shot.width * STRIP_LOOK / 2 &&
           HasDarkPixel(shot, top, shot.height, 0, shot.width / 2);
}

TEST_F(KlovaViewWindowTest, ShowsTheLinesNotLoadedInANoticeAndTheTitleAndAPickThenEndsWithStatus4) {
    const std::string file =
        WriteLines("odd.txt", {"first", std::string("cut\0here", 8), std::string(MAX_LINE_BYTES + 1, 'x'), "last"});
    ViewerSession viewer(display_, ViewerWith({file}));
    ASSERT_TRUE(viewer.HasWindow());
    const TitleStatus loaded = viewer.WaitUntilLoaded(2);
    EXPECT_EQ(loaded.input, file);
    EXPECT_EQ(loaded.notice, "2 lines not loaded: Line Holds a NUL Byte (1), Line Too Long (1)");

    const std::optional<platform::gdi::Framebuffer> shot = viewer.Screenshot(ScreenshotPath("notice.png"));
    ASSERT_TRUE(shot.has_value());
    EXPECT_TRUE(StripIsThere(*shot, NOTICE_BACKGROUND)) << "no notice at the window's foot";

    viewer.Key("ctrl+a");
    viewer.WaitFor("every line selected", [](const TitleStatus& s) { return s.selected == 2; });
    // Enter prints only what the control holds, and the status tells that lines are missing.
    const Ending ending = viewer.EndWith("Return");
    EXPECT_EQ(ending.status, std::optional<int>(4)) << ending.errors;
    EXPECT_EQ(ending.output, "first\nlast\n");
    EXPECT_NE(ending.errors.find("klova-view: 2 lines not loaded: "), std::string::npos) << ending.errors;
}

// The list file may grow to 51,200 bytes only, as on a full disk.
TEST_F(KlovaViewWindowTest, AFullDiskShowsHowManyLinesOfAPipeWereNotLoaded) {
    const std::string file = WriteLines("many.txt", SampleLines(20000));
    ViewerSession viewer(display_,
                         {"/bin/sh", "-c", "trap '' XFSZ; ulimit -f 100; cat \"$1\" | exec \"$0\" " + OLD_LOOK, PROGRAM, file});
    ASSERT_TRUE(viewer.HasWindow());
    const TitleStatus loaded = viewer.WaitFor("loading's end", [](const TitleStatus& s) { return !s.loading; });
    EXPECT_EQ(loaded.input, "standard input");
    EXPECT_GT(loaded.listCount, 0);
    EXPECT_EQ(loaded.notice,
              common::Grouped(20000 - loaded.listCount) + " lines not loaded: Unable to Write List File");
    EXPECT_EQ(viewer.EndWith("Escape").status, std::optional<int>(1));
}

TEST_F(KlovaViewWindowTest, PastFiveMillionLinesTheNoticeCountsTheRestAsListIsFull) {
    const std::string file = files_ / "many.txt";
    WriteListFullInput(file);
    ViewerSession viewer(display_, ViewerWith({file}));
    ASSERT_TRUE(viewer.HasWindow());
    // A second here, and many times that in a sanitizer build.
    constexpr std::chrono::milliseconds LOADING{180'000};
    EXPECT_EQ(viewer.WaitUntilLoaded(5'000'000, LOADING).notice, "3 lines not loaded: List Is Full");
    viewer.Key("End");
    viewer.WaitFor("the last line", [](const TitleStatus& s) { return s.listIndex == 4'999'999; });
    const Ending ending = viewer.EndWith("Return");
    EXPECT_EQ(ending.status, std::optional<int>(4)) << ending.errors;
    EXPECT_EQ(ending.output, "x\n");
}

TEST_F(KlovaViewWindowTest, FindsFromTheCaretOnRoundTheEndSelectingTheLineAloneAndGoesToALine) {
    const ControlLook look = MeasureLook(false);
    const std::string file = WriteLines("findable.txt", FindableLines());
    ViewerSession viewer(display_, ViewerWith({file}));
    ASSERT_TRUE(viewer.HasWindow());
    viewer.WaitUntilLoaded(300);
    viewer.Click(100, 2 * look.rowHeight + look.rowHeight / 2);
    viewer.Click(100, 5 * look.rowHeight + look.rowHeight / 2, "shift");
    viewer.WaitFor("four lines", [](const TitleStatus& s) { return s.selected == 4; });

    viewer.Key("ctrl+f");
    viewer.Type("error");
    viewer.Key("Return");
    const int rowsInView = (480 - 2 * look.footRowHeight) / look.rowHeight;  // above the status row and the field
    auto at = [rowsInView](long line) {
        return [line, rowsInView](const TitleStatus& s) {
            return s.listIndex == line && s.selected == 1 && s.topIndex <= line && line < s.topIndex + rowsInView;
        };
    };
    viewer.WaitFor("the first error, alone and in view", at(40));
    const std::optional<platform::gdi::Framebuffer> field = viewer.Screenshot(ScreenshotPath("find.png"));
    ASSERT_TRUE(field.has_value());
    EXPECT_TRUE(StripIsThere(*field, RGB(255, 255, 255))) << "no find field";
    // The field's border line over the status row's.
    EXPECT_GT(PixelsOf(*field, FIELD_BORDER, 0, field->height, 0, field->width), field->width * 3 / 2);
    // The status row on its grey, with its text, just above the field.
    const int statusTop = field->height - 2 * look.footRowHeight;
    EXPECT_GT(PixelsOf(*field, STATUS_BACKGROUND, statusTop, statusTop + look.footRowHeight, 0, field->width),
              field->width * look.footRowHeight / 2);
    EXPECT_TRUE(HasDarkPixel(*field, statusTop + 2, statusTop + look.footRowHeight, 0, field->width / 2));

    viewer.Key("Return");
    viewer.WaitFor("Enter again: the next", at(120));
    viewer.Key("F3");
    viewer.WaitFor("F3: in any case", at(250));
    viewer.Key("F3");
    viewer.WaitFor("F3 round the end", at(40));
    viewer.Key("shift+F3");
    viewer.WaitFor("Shift+F3 back round the start", at(250));

    // A capital: that case only, from the caret line itself on.
    for (int i = 0; i < 5; ++i) viewer.Key("BackSpace");
    viewer.Type("Error");
    viewer.Key("Return");
    viewer.WaitFor("Error in its case", at(40));
    viewer.Type("zzz");
    viewer.Key("Return");
    std::this_thread::sleep_for(DRAWN);
    const std::optional<platform::gdi::Framebuffer> none = viewer.Screenshot(ScreenshotPath("find-none.png"));
    ASSERT_TRUE(none.has_value());
    EXPECT_GT(PixelsOf(*none, MESSAGE, none->height - STRIP_LOOK, none->height, 0, none->width), 20)
        << "no notice that nothing matched";
    EXPECT_EQ(viewer.WaitFor("the caret stays", at(40)).listIndex, 40);

    // Escape closes the field only; the list takes the height again, the status row's border line stays.
    viewer.Key("Escape");
    std::this_thread::sleep_for(DRAWN);
    const std::optional<platform::gdi::Framebuffer> closed = viewer.Screenshot(ScreenshotPath("find-closed.png"));
    ASSERT_TRUE(closed.has_value());
    EXPECT_LT(PixelsOf(*closed, FIELD_BORDER, 0, closed->height, 0, closed->width), closed->width * 3 / 2);

    viewer.Key("ctrl+g");
    viewer.Type("150");
    viewer.Key("Return");
    viewer.WaitFor("line 150, counted from 1", at(149));
    viewer.Key("ctrl+g");
    viewer.Type("301");
    viewer.Key("Return");
    std::this_thread::sleep_for(DRAWN);
    EXPECT_EQ(viewer.WaitFor("no line 301", at(149)).listIndex, 149);
    viewer.Key("Escape");
    EXPECT_EQ(viewer.EndWith("Escape").status, std::optional<int>(1));
}

// A match far to the right, after blanks: the view scrolls sideways until
// the match's ink shows in the found line's row, for a plain text and for a
// pattern alike. (In a monospace font: the control's range counts columns
// of the average character's width, which a line of blanks in the system
// font goes past.)
TEST_F(KlovaViewWindowTest, FindScrollsSidewaysToAMatchPastTheRightEdge) {
    constexpr int WIDTH = 520;
    const std::string monoFont = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    const ControlLook look = MeasureLook(false, monoFont, 16);  // 12 points at 96 dots per inch
    std::vector<std::string> lines = SampleLines(40);
    lines[25] = std::string(150, ' ') + "needle";
    const std::string file = WriteLines("wide.txt", lines);
    for (const bool pattern : {false, true}) {
        SCOPED_TRACE(pattern ? "a pattern" : "a plain text");
        ViewerSession viewer(display_, ViewerWith({"--font", monoFont, "--size", "12", file}));
        ASSERT_TRUE(viewer.HasWindow());
        viewer.WaitUntilLoaded(40);
        viewer.Resize(WIDTH, 20 * look.rowHeight);

        viewer.Key("ctrl+f");
        if (pattern) viewer.Key("ctrl+r");
        viewer.Type(pattern ? "ne+dle$" : "needle");
        viewer.Key("Return");
        const TitleStatus found =
            viewer.WaitFor("the line found", [](const TitleStatus& s) { return s.listIndex == 25; });
        std::this_thread::sleep_for(DRAWN);
        const std::optional<platform::gdi::Framebuffer> shot =
            viewer.Screenshot(ScreenshotPath(pattern ? "find-pattern-sideways.png" : "find-sideways.png"));
        ASSERT_TRUE(shot.has_value());
        // Inside the row, clear of the caret's focus frame: the highlight only, or the text too.
        const int top = static_cast<int>(found.listIndex - found.topIndex) * look.rowHeight;
        const int inked = (look.rowHeight - 4) * (WIDTH - look.barWidth - 6) -
                          PixelsOf(*shot, look.highlight, top + 2, top + look.rowHeight - 2, 3, WIDTH - look.barWidth - 3);
        EXPECT_GT(inked, 20) << "the match is out of view";
        viewer.Key("Escape");  // the field
        EXPECT_EQ(viewer.EndWith("Escape").status, std::optional<int>(1));
    }
}

// Return and Escape typed at once: the find of a line near the end of
// 200 MB, which takes a good tenth of a second and more, stops at Escape,
// and so does a filter's scan.
TEST_F(KlovaViewWindowTest, EscapeStopsAFindOrAFilterUnderWay) {
    constexpr long LINES = 2'000'000;
    const std::string file = files_ / "long.txt";
    {
        std::ofstream out(file, std::ios::binary);
        const std::string line = std::string(99, 'x') + "\n";
        for (long i = 0; i < LINES; ++i) out << line;
        out << "needle\n";
    }
    ViewerSession viewer(display_, ViewerWith({file}));
    ASSERT_TRUE(viewer.HasWindow());
    constexpr std::chrono::milliseconds LOADING{180'000};
    viewer.WaitUntilLoaded(LINES + 1, LOADING);
    viewer.Key("ctrl+f");
    viewer.Type("needle");
    display_.Xdotool({"key", "Return", "Escape"});
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_EQ(viewer.WaitFor("a look", [](const TitleStatus&) { return true; }).listIndex, 0)
        << "the find went on after Escape";
    // The field stays open after the first Escape, the next closes it.
    viewer.Key("Escape");

    // The filter's scan stops the same way, its list as far as it got.
    viewer.Type("&");
    viewer.Type("needle");
    display_.Xdotool({"key", "Return", "Escape"});
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const TitleStatus filtered = viewer.WaitFor("the filter's list", [](const TitleStatus& s) {
        return s.input.ends_with("  filter");
    });
    EXPECT_EQ(filtered.listCount, 0) << "the filter went on after Escape";
    // The field, the filter's list, then the viewer.
    viewer.Key("Escape");
    viewer.Key("Escape");
    EXPECT_EQ(viewer.EndWith("Escape").status, std::optional<int>(1));
}

TEST_F(KlovaViewWindowTest, InSimpleModeFindMovesTheCaretOnlyAndADoubleClickPicksTheLineWithTheOthers) {
    const ControlLook look = MeasureLook(false);
    const std::vector<std::string> lines = FindableLines();
    const std::string file = WriteLines("findable.txt", lines);
    ViewerSession viewer(display_, ViewerWith({"--multiselect", "simple", file}));
    ASSERT_TRUE(viewer.HasWindow());
    viewer.WaitUntilLoaded(300);
    viewer.Key("space");
    viewer.WaitFor("line 0 marked", [](const TitleStatus& s) { return s.selected == 1; });

    // The slash opens the field and is not typed into it.
    viewer.Key("slash");
    viewer.Type("again");
    viewer.Key("Return");
    const TitleStatus found =
        viewer.WaitFor("the caret on line 120", [](const TitleStatus& s) { return s.listIndex == 120; });
    EXPECT_EQ(found.selected, 1);
    viewer.Key("Escape");

    viewer.Key("ctrl+a");
    viewer.WaitFor("every line", [](const TitleStatus& s) { return s.selected == 300; });
    viewer.Click(100, look.rowHeight / 2);
    viewer.WaitFor("the top row's line unmarked", [](const TitleStatus& s) { return s.selected == 299; });

    // The double click's first click takes the mark away again; the pick has the line.
    const long top = viewer.WaitFor("a look", [](const TitleStatus&) { return true; }).topIndex;
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    const Ending ending = viewer.EndWithDoubleClick(100, 2 * look.rowHeight + look.rowHeight / 2);
    EXPECT_EQ(ending.status, std::optional<int>(0)) << ending.errors;
    std::vector<std::string> expected = lines;
    expected.erase(expected.begin() + top);
    EXPECT_EQ(ending.output, Joined(expected));
}

TEST_F(KlovaViewWindowTest, ADoubleClickOnALinePicksItAlone) {
    const ControlLook look = MeasureLook(false);
    const std::string file = WriteLines("short.txt", SampleLines(15));
    ViewerSession viewer(display_, ViewerWith({file}));
    ASSERT_TRUE(viewer.HasWindow());
    viewer.WaitUntilLoaded(15);
    const Ending ending = viewer.EndWithDoubleClick(100, 3 * look.rowHeight + look.rowHeight / 2);
    EXPECT_EQ(ending.status, std::optional<int>(0)) << ending.errors;
    EXPECT_EQ(ending.output, Joined({SampleLines(4)[3]}));
}

}  // namespace
}  // namespace view_tool
