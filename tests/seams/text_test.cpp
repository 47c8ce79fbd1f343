// SystemFontText in the system font as the control lays out rows with it: metrics and
// extents that agree with each other, tab stops, and the opaque cell that
// TextOut and TabbedTextOut leave.
#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "seams/per_platform.h"
#include "seams/window_drawing.h"

namespace seams {
namespace {

using SystemFontText = WindowDrawingTest;

// The extent packs the width in its low word and the height in its high word. The length is passed
// as INT16, so the text must stay shorter than 32768 bytes.
int WidthOf(HDC dc, const char* text) {
    return LOWORD(gdi::GetTextExtent(dc, text, static_cast<INT16>(std::strlen(text))));
}

TEST_F(SystemFontText, TheSystemFontIsSixteenPixelsHighAndItsMetricsAgree) {
    TEXTMETRIC tm{};
    ASSERT_EQ(gdi::GetTextMetrics(dc, &tm), 1);
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    EXPECT_GT(tm.tmAveCharWidth, 0);
    EXPECT_GE(tm.tmMaxCharWidth, WidthOf(dc, "W"));
    EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
}

TEST_F(SystemFontText, ExtentsAddUpAndTellTheCellHeight) {
    const DWORD ab = gdi::GetTextExtent(dc, "ab", 2);
    // Widths simply add up, with no kerning or overhang between characters, so a row may be
    // measured piece by piece.
    EXPECT_EQ(LOWORD(ab), WidthOf(dc, "a") + WidthOf(dc, "b"));
    EXPECT_EQ(HIWORD(ab), 16);
    EXPECT_EQ(WidthOf(dc, "Hello, world"), WidthOf(dc, "Hello, ") + WidthOf(dc, "world"));
    EXPECT_EQ(gdi::GetTextExtent(dc, "abc", 2), ab) << "only length bytes count";
    EXPECT_EQ(gdi::GetTabbedTextExtent(dc, "ab", 2, 0, nullptr), ab) << "no tab, the plain extent";
}

// Windows answers no height for no text; the control reads only the width.
TEST_F(SystemFontText, NoTextIsNoWideAndOnTheReferencePlatformTheCellHigh) {
    // Width 0 in the low word and height 16 in the high word, against a plain 0 on Windows.
    const seams::PerPlatform<DWORD> extent{MAKELONG(0, 16), 0};
    EXPECT_EQ(gdi::GetTextExtent(dc, "", 0), extent.Here());
    EXPECT_EQ(gdi::GetTabbedTextExtent(dc, "", 0, 0, nullptr), extent.Here());
}

// A text, its tab stops in pixels from the start of the text, and the width expected for it.
struct TabCase {
    const char* name;
    const char* text;
    std::vector<INT16> stops;
    int width;
};

// With tmAveCharWidth a, the widths w of "i" and W of "ab".
std::vector<TabCase> TabCases(int a, int w, int W) {
    // The spacing of default stops, used when none are given and after the last of several. With a
    // = 6 it is 48, so the third tab past stops 20 and 50 lands on (50 / 48 + 1) * 48 = 96; with a
    // = 7 it is 56, and the tab lands on 56.
    const int every = 8 * a;
    const auto stop = [](int x) { return static_cast<INT16>(x); };
    // A tab moves to the first stop strictly beyond the current position. After "ab" with its
    // single stop at W the text already stands on the stop, so the tab goes on to 2 * W.
    return {
        {"NoTabNoStops", "i", {}, w},
        {"NoStopsEveryEightAverageWidths", "\t", {}, every},
        {"NoStopsFromAStopToTheNext", "\t\ti", {}, 2 * every + w},
        {"OneStopRepeats", "\t\t", {20}, 40},
        {"OneStopAtItsPositionGoesToTheNext", "ab\t", {stop(W)}, 2 * W},
        {"SeveralTheFirstBeyond", "i\ti", {20, 50}, 20 + w},
        {"SeveralAtAStopGoesToTheNext", "ab\ti", {stop(W), stop(W + 30)}, W + 30 + w},
        {"PastTheLastOfSeveralEveryEightAverageWidths", "\t\t\t", {20, 50}, (50 / every + 1) * every},
    };
}

TEST_F(SystemFontText, TabbedExtentsHonourTheTabStops) {
    TEXTMETRIC tm{};
    ASSERT_EQ(gdi::GetTextMetrics(dc, &tm), 1);
    // Were "i" 20 wide or more, its tab would pass the stop at 20 and the expected 20 + w would be
    // wrong.
    ASSERT_LT(WidthOf(dc, "i"), 20) << "the cases put a tab stop past one i";
    for (const TabCase& c : TabCases(tm.tmAveCharWidth, WidthOf(dc, "i"), WidthOf(dc, "ab"))) {
        SCOPED_TRACE(c.name);
        const DWORD extent =
            gdi::GetTabbedTextExtent(dc, c.text, static_cast<INT16>(std::strlen(c.text)),
                                     static_cast<INT16>(c.stops.size()), c.stops.empty() ? nullptr : c.stops.data());
        EXPECT_EQ(LOWORD(extent), c.width);
        EXPECT_EQ(HIWORD(extent), 16);
    }
}

TEST_F(SystemFontText, TextOutFillsItsCellOpaqueInTheTwoColours) {
    gdi::SetTextColor(dc, BLUE);
    gdi::SetBkColor(dc, RED);
    const int width = WidthOf(dc, "Wg");
    ASSERT_EQ(gdi::TextOut(dc, 3, 2, "Wg", 2), 1);
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            // The cell starts at 3,2, is as wide as the measured extent and 16 high. Its right and
            // bottom edges are exclusive.
            const bool inCell = x >= 3 && x < 3 + width && y >= 2 && y < 2 + 16;
            if (inCell)
                EXPECT_TRUE(Between(At(x, y), BLUE, RED)) << x << "," << y;
            else
                EXPECT_EQ(At(x, y), BACKGROUND) << x << "," << y;
        }
    }
    // Between would also accept a cell filled with one colour alone, so both pure colours must
    // appear in number.
    EXPECT_GT(PointsOf(BLUE).size(), 20u);
    EXPECT_GT(PointsOf(RED).size(), 20u);
}

TEST_F(SystemFontText, ANewContextWritesBlackOnWhite) {
    gdi::TextOut(dc, 0, 0, "x", 1);
    std::set<COLORREF> colours;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < WidthOf(dc, "x"); ++x) {
            colours.insert(At(x, y));
            EXPECT_TRUE(Between(At(x, y), BLACK, WHITE)) << x << "," << y;
        }
    }
    // The window starts out in BACKGROUND, so black and white can only come from the TextOut,
    // which ran with no colours set.
    EXPECT_TRUE(colours.contains(BLACK));
    EXPECT_TRUE(colours.contains(WHITE));
}

TEST_F(SystemFontText, TabbedTextOutFillsTheTabGapsAndAnswersTheExtent) {
    gdi::SetBkColor(dc, RED);
    const INT16 stops[] = {20};
    const LONG drawn = gdi::TabbedTextOut(dc, 0, 0, "i\ti", 3, 1, stops, 0);
    const DWORD measured = gdi::GetTabbedTextExtent(dc, "i\ti", 3, 1, stops);
    // Drawing and measuring pack their answer alike, so the whole value is compared, height
    // included.
    EXPECT_EQ(static_cast<DWORD>(drawn), measured);
    const int width = LOWORD(measured);
    EXPECT_EQ(width, 20 + WidthOf(dc, "i"));
    // Row 15 is the last of the cell and lies below the ink of "i", so it shows the bare
    // background colour across letters and tab gap alike.
    for (int x = 0; x < WIDTH; ++x) EXPECT_EQ(At(x, 15), x < width ? RED : BACKGROUND) << x;
}

TEST_F(SystemFontText, TabbedTextOutMeasuresStopsFromTheTabOrigin) {
    gdi::SetTextColor(dc, BLUE);
    const INT16 stops[] = {10, 20};
    // Drawn from x 5 with the origin at 5, the stop at 10 is 15 in the client.
    const LONG extent = gdi::TabbedTextOut(dc, 5, 0, "\ti", 2, 2, stops, 5);
    // The extent counts from where drawing starts, so x 5 is not part of it.
    EXPECT_EQ(LOWORD(static_cast<DWORD>(extent)), 10 + WidthOf(dc, "i"));
    // Without any blue point this stays at WIDTH, and the upper bound below fails.
    int leftmostInk = WIDTH;
    for (const POINT& p : PointsOf(BLUE)) leftmostInk = std::min<int>(leftmostInk, p.x);
    EXPECT_GE(leftmostInk, 15);
    EXPECT_LT(leftmostInk, 15 + WidthOf(dc, "i"));
}

}  // namespace
}  // namespace seams
