// Text read in the system code page: UTF-8 drawn and measured as the same
// characters are in Windows-1252 or from the font that has them, each bad
// byte as one U+FFFD.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "platform/common/gdi/gdi.h"
#include "platform/reference/gdi/code_page.h"
#include "platform/reference/gdi/framebuffer.h"
#include "platform/reference/gdi/target_dc.h"
#include "support/case_names.h"

namespace {

using test_support::PrintTo;

namespace gdi = platform::gdi;
using gdi::CodePage;

constexpr COLORREF GREY = RGB(128, 128, 128);
constexpr COLORREF BLACK = RGB(0, 0, 0);
constexpr COLORREF WHITE = RGB(255, 255, 255);
constexpr INT16 TAB_STOP = 60;
const std::string WQY_MICROHEI = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
const std::string REPLACEMENT = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

struct FontChoice {
    std::string face;  // empty for the system font
    INT16 pixels = 0;
};

const FontChoice SYSTEM{};
const FontChoice SANS20{"DejaVu Sans", 20};
const FontChoice MONO20{"DejaVu Sans Mono", 20};
const FontChoice WQY20{WQY_MICROHEI, 20};

// What a drawing shows: the width measured, and the inked points from the
// cell's left edge and the font's baseline, so that fonts of other heights
// compare.
struct Drawn {
    int width = 0;
    std::set<std::pair<int, int>> ink;
    bool operator==(const Drawn&) const = default;
};

void PrintTo(const Drawn& drawn, std::ostream* out) {
    *out << drawn.width << " pixels wide, " << drawn.ink.size() << " inked";
}

// Measures and draws the text alone at 0,0, with one tab stop; checks that
// drawing answers what measuring did and fills the measured cell.
Drawn DrawIn(const FontChoice& font, CodePage codePage, const std::string& text, bool tabbed) {
    gdi::Framebuffer framebuffer;
    framebuffer.Resize(200, 40, GREY);
    const HDC dc = gdi::CreateTargetDC({&framebuffer, {0, 0}, {0, 0, 200, 40}});
    const HFONT made = font.face.empty() ? 0 : gdi::CreateFont(font.face, font.pixels, false);
    EXPECT_TRUE(font.face.empty() || made != 0) << font.face;
    if (made != 0) gdi::SelectObject(dc, made);
    gdi::SetSystemCodePage(codePage);
    TEXTMETRIC tm{};
    gdi::GetTextMetrics(dc, &tm);
    const auto length = static_cast<INT16>(text.size());
    const INT16 stops[] = {TAB_STOP};
    const DWORD extent = tabbed ? gdi::GetTabbedTextExtent(dc, text.data(), length, 1, stops)
                                : gdi::GetTextExtent(dc, text.data(), length);
    if (tabbed)
        EXPECT_EQ(static_cast<DWORD>(gdi::TabbedTextOut(dc, 0, 0, text.data(), length, 1, stops, 0)), extent);
    else
        EXPECT_EQ(gdi::TextOut(dc, 0, 0, text.data(), length), 1);
    Drawn drawn;
    drawn.width = LOWORD(extent);
    for (int y = 0; y < framebuffer.height; ++y) {
        for (int x = 0; x < framebuffer.width; ++x) {
            const COLORREF pixel = framebuffer.At(x, y);
            const bool inCell = x < drawn.width && y < tm.tmHeight;
            EXPECT_EQ(pixel == BLACK || pixel == WHITE, inCell) << x << "," << y;
            if (pixel == BLACK) drawn.ink.insert({x, y - tm.tmAscent});
        }
    }
    gdi::ReleaseDC(0, dc);
    gdi::Reset();
    return drawn;
}

struct Utf8Case {
    const char* name;
    FontChoice font;
    std::string utf8;
    bool tabbed;
    // Drawn alike: this text in this font and code page.
    FontChoice likeFont;
    CodePage likeCodePage;
    std::string like;
};

std::string Replacements(int count) {
    std::string text;
    for (int k = 0; k < count; ++k) text += REPLACEMENT;
    return text;
}

const Utf8Case UTF8_CASES[] = {
    {"TwoByteLetters", SYSTEM, "caf\xC3\xA9 na\xC3\xAFve", false, SYSTEM, CodePage::Windows1252, "caf\xE9 na\xEFve"},
    {"ThreeByteSigns", SYSTEM, "\xE2\x82\xAC 5 \xE2\x84\xA2 \xE2\x80\x94", false, SYSTEM, CodePage::Windows1252,
     "\x80 5 \x99 \x97"},
    {"ATabInside", SYSTEM, "caf\xC3\xA9\t\xE2\x82\xAC", true, SYSTEM, CodePage::Windows1252, "caf\xE9\t\x80"},
    {"ControlCharactersAsBoxes", SYSTEM, "\x01\xC2\x85", false, SYSTEM, CodePage::Windows1252, "\x01\x81"},
    {"FourBytesFromDejaVuSansWhereMonoLacksIt", MONO20, "\xF0\x9F\x98\x80", false, SANS20, CodePage::Utf8,
     "\xF0\x9F\x98\x80"},
    {"ChineseFromTheFallbackFont", SANS20, "\xE4\xB8\xAD\xE6\x96\x87", false, WQY20, CodePage::Utf8,
     "\xE4\xB8\xAD\xE6\x96\x87"},
    {"AStrayContinuationByte", SYSTEM, "a\x80z", false, SYSTEM, CodePage::Utf8, "a" + REPLACEMENT + "z"},
    {"ACutSequenceBeforeALetter", SYSTEM, "\xE2\x82x", false, SYSTEM, CodePage::Utf8, Replacements(2) + "x"},
    {"ACutSequenceAtTheEnd", SYSTEM, "a\xF0\x9F\x98", false, SYSTEM, CodePage::Utf8, "a" + Replacements(3)},
    {"OverlongForms", SYSTEM, "\xC0\xAF\xE0\x80\xAF", false, SYSTEM, CodePage::Utf8, Replacements(5)},
    {"ASurrogate", SYSTEM, "\xED\xA0\x80", false, SYSTEM, CodePage::Utf8, Replacements(3)},
    {"PastU10FFFF", SYSTEM, "\xF4\x90\x80\x80", false, SYSTEM, CodePage::Utf8, Replacements(4)},
    {"BytesThatStartNoSequence", SYSTEM, "\xFE\xFF\xC1", false, SYSTEM, CodePage::Utf8, Replacements(3)},
    {"ABadByteBeforeATab", SYSTEM, "\xC3\tx", true, SYSTEM, CodePage::Utf8, REPLACEMENT + "\tx"},
};

class Utf8Text : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Text, IsDrawnAndMeasuredAsTheSameCharacters) {
    const Utf8Case& c = GetParam();
    const Drawn like = DrawIn(c.likeFont, c.likeCodePage, c.like, c.tabbed);
    ASSERT_FALSE(like.ink.empty());
    EXPECT_EQ(DrawIn(c.font, CodePage::Utf8, c.utf8, c.tabbed), like);
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8Text, testing::ValuesIn(UTF8_CASES), test_support::CaseNames{});

// The references above are real glyphs: none is the missing-glyph box, which
// is drawn for a character that no font has.
TEST(Utf8Glyphs, TheReplacementAndTheFallbacksAreNoBoxes) {
    const std::string NONE_HAS = "\xF4\x8F\xBF\xBD";  // U+10FFFD, for private use
    const Drawn box = DrawIn(SANS20, CodePage::Utf8, NONE_HAS, false);
    EXPECT_EQ(DrawIn(SANS20, CodePage::Utf8, "\x01", false), box);
    for (const std::string& text : {REPLACEMENT, std::string("\xF0\x9F\x98\x80"), std::string("\xE4\xB8\xAD")})
        EXPECT_NE(DrawIn(SANS20, CodePage::Utf8, text, false), box) << text;
    EXPECT_NE(DrawIn(MONO20, CodePage::Utf8, "\xF0\x9F\x98\x80", false),
              DrawIn(MONO20, CodePage::Utf8, NONE_HAS, false));
}

TEST(SystemCodePage, IsWindows1252UntilSetAndAgainAfterAReset) {
    EXPECT_EQ(gdi::GetSystemCodePage(), CodePage::Windows1252);
    gdi::SetSystemCodePage(CodePage::Utf8);
    EXPECT_EQ(gdi::GetSystemCodePage(), CodePage::Utf8);
    gdi::Reset();
    EXPECT_EQ(gdi::GetSystemCodePage(), CodePage::Windows1252);
}

// In Windows-1252 the two bytes of a UTF-8 letter are two characters.
TEST(SystemCodePage, DecidesHowManyCharactersTheBytesAre) {
    const std::string cafe = "caf\xC3\xA9";
    EXPECT_GT(DrawIn(SYSTEM, CodePage::Windows1252, cafe, false).width,
              DrawIn(SYSTEM, CodePage::Utf8, cafe, false).width);
}

}  // namespace
