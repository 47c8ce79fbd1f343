// The reference platform's FreeType text: its faces and their metrics, and
// text cut at the edges of what a context may draw on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/reference/gdi/font_faces.h"
#include "target_fixture.h"

namespace {

using Text = TargetFixture;

// The low word of the answer is the width, which the tests below take with LOWORD. The length goes
// in as an INT16, so the text has to be short.
DWORD ExtentOf(HDC dc, const char* text) {
    return gdi::GetTextExtent(dc, text, static_cast<INT16>(std::strlen(text)));
}

// DejaVu at its regular weight, whose average width is that of its x.
TEST_F(Text, TheSystemFontIsRegularDejaVuWhoseAverageIsTheWidthOfX) {
    TEXTMETRIC tm{};
    // The letter x is measured in the context's font with nothing selected first, so this also
    // checks which font a context starts with.
    ASSERT_EQ(gdi::GetTextMetrics(dc, &tm), 1);
    EXPECT_EQ(tm.tmAveCharWidth, LOWORD(ExtentOf(dc, "x")));
    EXPECT_EQ(tm.tmWeight, 400);
}

TEST_F(Text, TextAtANegativeXIsClippedNotShifted) {
    gdi::TextOut(dc, 0, 0, "Hello", 5);
    const std::vector<COLORREF> whole = framebuffer.pixels;
    // The first drawing is wiped to grey so that whatever is found below comes from the second
    // one; its pixels have to be copied before this.
    framebuffer.Resize(framebuffer.width, framebuffer.height, GREY);
    gdi::TextOut(dc, -7, 0, "Hello", 5);
    // What the first drawing showed of the text, from its eighth column on.
    const int shown = std::min<int>(LOWORD(ExtentOf(dc, "Hello")), CLIENT_WIDTH) - 7;
    for (int y = 0; y < 16; ++y) {
        // At counts from the client origin, while whole is a flat copy of the framebuffer by rows,
        // so the origin is added by hand. Client pixel 0,0 is compared with framebuffer column 7 +
        // ORIGIN_X of row ORIGIN_Y.
        for (int x = 0; x < shown; ++x)
            EXPECT_EQ(At(x, y), whole[(y + ORIGIN_Y) * framebuffer.width + x + 7 + ORIGIN_X]) << x << "," << y;
        // The part of the text left of the client area has to be dropped, not drawn over what lies
        // beside it.
        for (int x = -ORIGIN_X; x < 0; ++x) EXPECT_EQ(At(x, y), GREY);
    }
}

TEST_F(Text, TextIsClippedAtTheClientBottom) {
    gdi::TextOut(dc, 0, CLIENT_HEIGHT - 8, "gW", 2);
    for (int y = CLIENT_HEIGHT; y < framebuffer.height - ORIGIN_Y; ++y)
        for (int x = 0; x < CLIENT_WIDTH; ++x) EXPECT_EQ(At(x, y), GREY) << x << "," << y;
    // White is the background of the text cells. Its last point in the last client row shows that
    // the text was cut there, not left out or moved up.
    const std::vector<POINT> background = PointsOf(WHITE);
    ASSERT_FALSE(background.empty());
    EXPECT_EQ(background.back().y, CLIENT_HEIGHT - 1);
}

TEST_F(Text, RefusedTextDrawsNothing) {
    EXPECT_EQ(gdi::TextOut(dc, 0, 0, nullptr, 3), 0);
    EXPECT_EQ(gdi::TextOut(dc, 0, 0, "abc", -1), 0);
    EXPECT_EQ(gdi::TabbedTextOut(dc, 0, 0, nullptr, 3, 0, nullptr, 0), 0);
    // Every pixel is still grey, so a refused call has not even filled a background.
    EXPECT_EQ(PointsOf(GREY).size(), framebuffer.pixels.size());
}

TEST_F(Text, MadeFontsHaveTheirFacesMetrics) {
    const HFONT mono = gdi::CreateFont("DejaVu Sans Mono", 20, false);
    ASSERT_NE(mono, 0);
    gdi::SelectObject(dc, mono);
    TEXTMETRIC tm{};
    gdi::GetTextMetrics(dc, &tm);
    EXPECT_EQ(tm.tmWeight, 400);
    EXPECT_EQ(tm.tmMaxCharWidth, tm.tmAveCharWidth);
    // Four characters of very different shapes take four equal cells, as the equal maximum and
    // average widths promise.
    EXPECT_EQ(LOWORD(ExtentOf(dc, "iW.m")), 4 * tm.tmAveCharWidth);
    EXPECT_GT(tm.tmHeight, 20);
    // The 20 asked for excludes the internal leading: a cell 24 high would have a leading of 4.
    EXPECT_EQ(tm.tmInternalLeading, tm.tmHeight - 20);
}

TEST_F(Text, BoldComesFromTheBoldFileOrByEmboldening) {
    const HFONT named = gdi::CreateFont("DejaVu Serif", 14, true);
    // This path names the regular file, so its weight of 700 can only come from emboldening.
    const HFONT file = gdi::CreateFont(std::string(gdi::DEJAVU_DIRECTORY) + "DejaVuSerif.ttf", 14, true);
    ASSERT_NE(named, 0);
    ASSERT_NE(file, 0);
    TEXTMETRIC tm{};
    for (HFONT font : {named, file}) {
        gdi::SelectObject(dc, font);
        gdi::GetTextMetrics(dc, &tm);
        EXPECT_EQ(tm.tmWeight, 700);
    }
}

TEST_F(Text, FontsThatCannotBeHadAreRefused) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(gdi::CreateFont("Nonesuch Sans", 14, false), 0);
    EXPECT_EQ(gdi::CreateFont("/nonexistent/font.ttf", 14, false), 0);
    // The face exists here, so it is the size that is refused: neither 0 nor 1000 gives a font.
    EXPECT_EQ(gdi::CreateFont("DejaVu Sans", 0, false), 0);
    EXPECT_EQ(gdi::CreateFont("DejaVu Sans", 1000, false), 0);
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find("Nonesuch Sans"), std::string::npos);
    EXPECT_NE(messages.find("/nonexistent/font.ttf"), std::string::npos);
}

}  // namespace
