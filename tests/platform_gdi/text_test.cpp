// Text in the system font and others: metrics, extents, opaque cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "platform/reference/gdi/font_faces.h"
#include "target_fixture.h"

namespace {

using Text = TargetFixture;

DWORD ExtentOf(HDC dc, const char* text) {
    return gdi::GetTextExtent(dc, text, static_cast<INT16>(std::strlen(text)));
}

TEST_F(Text, TheSystemFontIsSixteenPixelsHigh) {
    TEXTMETRIC tm{};
    ASSERT_EQ(gdi::GetTextMetrics(dc, &tm), 1);
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    EXPECT_EQ(tm.tmAveCharWidth, LOWORD(ExtentOf(dc, "x")));
    EXPECT_GE(tm.tmMaxCharWidth, LOWORD(ExtentOf(dc, "W")));
    EXPECT_EQ(tm.tmWeight, 400);
}

TEST_F(Text, ExtentIsTheSumOfAdvancesByTheCellHeight) {
    const DWORD ab = ExtentOf(dc, "ab");
    EXPECT_EQ(LOWORD(ab), LOWORD(ExtentOf(dc, "a")) + LOWORD(ExtentOf(dc, "b")));
    EXPECT_EQ(HIWORD(ab), 16);
    EXPECT_EQ(ExtentOf(dc, ""), MAKELONG(0, 16));
}

TEST_F(Text, TextOutFillsItsCellOpaqueInTwoColoursOnly) {
    gdi::SetTextColor(dc, BLUE);
    gdi::SetBkColor(dc, RED);
    const char* text = "Wg";
    const int width = LOWORD(ExtentOf(dc, text));
    ASSERT_EQ(gdi::TextOut(dc, 3, 2, text, 2), 1);
    for (int y = -ORIGIN_Y; y < framebuffer.height - ORIGIN_Y; ++y) {
        for (int x = -ORIGIN_X; x < framebuffer.width - ORIGIN_X; ++x) {
            const bool inCell = x >= 3 && x < 3 + width && y >= 2 && y < 2 + 16;
            if (inCell)
                EXPECT_TRUE(At(x, y) == BLUE || At(x, y) == RED) << x << "," << y;
            else
                EXPECT_EQ(At(x, y), GREY) << x << "," << y;
        }
    }
    EXPECT_GT(PointsOf(BLUE).size(), 20u);
    // The descender of g reaches below the baseline.
    TEXTMETRIC tm{};
    gdi::GetTextMetrics(dc, &tm);
    bool inkBelowBaseline = false;
    for (const POINT& p : PointsOf(BLUE)) inkBelowBaseline |= p.y >= 2 + tm.tmAscent;
    EXPECT_TRUE(inkBelowBaseline);
}

TEST_F(Text, ANewContextWritesBlackOnWhite) {
    gdi::TextOut(dc, 0, 0, "x", 1);
    std::set<COLORREF> colours;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < LOWORD(ExtentOf(dc, "x")); ++x) colours.insert(At(x, y));
    EXPECT_EQ(colours, (std::set<COLORREF>{BLACK, WHITE}));
}

TEST_F(Text, TextAtANegativeXIsClippedNotShifted) {
    gdi::TextOut(dc, 0, 0, "Hello", 5);
    const std::vector<COLORREF> whole = framebuffer.pixels;
    framebuffer.Resize(framebuffer.width, framebuffer.height, GREY);
    gdi::TextOut(dc, -7, 0, "Hello", 5);
    // What the first drawing showed of the text, from its eighth column on.
    const int shown = std::min<int>(LOWORD(ExtentOf(dc, "Hello")), CLIENT_WIDTH) - 7;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < shown; ++x)
            EXPECT_EQ(At(x, y), whole[(y + ORIGIN_Y) * framebuffer.width + x + 7 + ORIGIN_X]) << x << "," << y;
        for (int x = -ORIGIN_X; x < 0; ++x) EXPECT_EQ(At(x, y), GREY);
    }
}

TEST_F(Text, TextIsClippedAtTheClientBottom) {
    gdi::TextOut(dc, 0, CLIENT_HEIGHT - 8, "gW", 2);
    for (int y = CLIENT_HEIGHT; y < framebuffer.height - ORIGIN_Y; ++y)
        for (int x = 0; x < CLIENT_WIDTH; ++x) EXPECT_EQ(At(x, y), GREY) << x << "," << y;
    const std::vector<POINT> background = PointsOf(WHITE);
    ASSERT_FALSE(background.empty());
    EXPECT_EQ(background.back().y, CLIENT_HEIGHT - 1);
}

TEST_F(Text, TabbedTextOutFillsTheTabGapsAndAnswersTheExtent) {
    gdi::SetBkColor(dc, RED);
    const INT16 stops[] = {20};
    const LONG drawn = gdi::TabbedTextOut(dc, 0, 0, "i\ti", 3, 1, stops, 0);
    const DWORD measured = gdi::GetTabbedTextExtent(dc, "i\ti", 3, 1, stops);
    EXPECT_EQ(static_cast<DWORD>(drawn), measured);
    const int width = LOWORD(measured);
    EXPECT_EQ(width, 20 + LOWORD(ExtentOf(dc, "i")));
    for (int x = 0; x < CLIENT_WIDTH; ++x) EXPECT_EQ(At(x, 15), x < width ? RED : GREY) << x;
}

TEST_F(Text, TabbedTextOutMeasuresStopsFromTheTabOrigin) {
    gdi::SetTextColor(dc, BLUE);
    const INT16 stops[] = {10, 20};
    // Drawn from x 5 with the origin at 5, the stop at 10 is 15 in the client.
    const LONG extent = gdi::TabbedTextOut(dc, 5, 0, "\ti", 2, 2, stops, 5);
    EXPECT_EQ(LOWORD(static_cast<DWORD>(extent)), 10 + LOWORD(ExtentOf(dc, "i")));
    int leftmostInk = CLIENT_WIDTH;
    for (const POINT& p : PointsOf(BLUE)) leftmostInk = std::min<int>(leftmostInk, p.x);
    EXPECT_GE(leftmostInk, 15);
    EXPECT_LT(leftmostInk, 15 + LOWORD(ExtentOf(dc, "i")));
}

TEST_F(Text, RefusedTextDrawsNothing) {
    EXPECT_EQ(gdi::TextOut(dc, 0, 0, nullptr, 3), 0);
    EXPECT_EQ(gdi::TextOut(dc, 0, 0, "abc", -1), 0);
    EXPECT_EQ(gdi::TabbedTextOut(dc, 0, 0, nullptr, 3, 0, nullptr, 0), 0);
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
    EXPECT_EQ(LOWORD(ExtentOf(dc, "iW.m")), 4 * tm.tmAveCharWidth);
    EXPECT_GT(tm.tmHeight, 20);
    EXPECT_EQ(tm.tmInternalLeading, tm.tmHeight - 20);
}

TEST_F(Text, BoldComesFromTheBoldFileOrByEmboldening) {
    const HFONT named = gdi::CreateFont("DejaVu Serif", 14, true);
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
    EXPECT_EQ(gdi::CreateFont("DejaVu Sans", 0, false), 0);
    EXPECT_EQ(gdi::CreateFont("DejaVu Sans", 1000, false), 0);
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find("Nonesuch Sans"), std::string::npos);
    EXPECT_NE(messages.find("/nonexistent/font.ttf"), std::string::npos);
}

}  // namespace
