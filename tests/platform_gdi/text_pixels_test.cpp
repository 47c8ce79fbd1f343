// Text output pixel for pixel: each scene's framebuffer against a picture of
// it kept in text_pixels/, drawn by the plain painter that plotted every
// glyph pixel through the clip one at a time. Any faster way of drawing text
// must leave every one of these pixels as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/common/gdi/gdi.h"
#include "platform/common/user/user.h"
#include "platform/reference/gdi/code_page.h"
#include "platform/reference/gdi/font_faces.h"
#include "platform/reference/gdi/framebuffer.h"
#include "platform/reference/gdi/target_dc.h"
#include "platform/reference/user/drawing_target.h"
#include "support/case_names.h"

namespace {

using test_support::PrintTo;

namespace gdi = platform::gdi;
namespace user = platform::user;
using namespace std::string_literals;

constexpr COLORREF GREY = RGB(128, 128, 128);
constexpr COLORREF WHITE = RGB(255, 255, 255);
constexpr COLORREF BLACK = RGB(0, 0, 0);
constexpr COLORREF RED = RGB(255, 0, 0);
constexpr COLORREF BLUE = RGB(0, 0, 255);
constexpr COLORREF GREEN = RGB(0, 128, 0);
constexpr COLORREF YELLOW = RGB(255, 255, 0);

// One character a pixel; '?' for a colour no scene draws in.
char PixelChar(COLORREF colour) {
    switch (colour) {
        case GREY:
            return '.';
        case WHITE:
            return ' ';
        case BLACK:
            return '#';
        case RED:
            return 'r';
        case BLUE:
            return 'b';
        case GREEN:
            return 'g';
        case YELLOW:
            return 'y';
        default:
            return '?';
    }
}

std::string PictureOf(const gdi::Framebuffer& framebuffer) {
    std::string picture;
    for (int y = 0; y < framebuffer.height; ++y) {
        for (int x = 0; x < framebuffer.width; ++x) picture += PixelChar(framebuffer.At(x, y));
        picture += '\n';
    }
    return picture;
}

std::filesystem::path ExpectedPath(const std::string& scene) {
    return std::filesystem::path(__FILE__).parent_path() / "text_pixels" / (scene + ".txt");
}

// On a difference, the picture drawn is left in the test's temporary folder
// to compare with the kept one.
void ExpectPicture(const std::string& scene, const gdi::Framebuffer& framebuffer) {
    std::ifstream file(ExpectedPath(scene));
    std::stringstream expected;
    expected << file.rdbuf();
    const std::string drawn = PictureOf(framebuffer);
    if (drawn == expected.str()) return;
    const std::string kept = testing::TempDir() + scene + ".txt";
    std::ofstream(kept) << drawn;
    const std::string& want = expected.str();
    std::size_t at = 0;
    while (at < drawn.size() && at < want.size() && drawn[at] == want[at]) ++at;
    const auto row = static_cast<int>(std::count(drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    ADD_FAILURE() << scene << ": first difference in row " << row << " of " << ExpectedPath(scene) << "; drawn is in "
                  << kept;
}

struct FontChoice {
    std::string face;  // empty for the system font
    INT16 pixels = 0;
    bool bold = false;
};

struct TextDraw {
    FontChoice font;
    INT16 x;
    INT16 y;
    std::string text;
    COLORREF textColour;
    COLORREF bkColour;
    bool tabbed;  // TabbedTextOut with the stops and origin below, else TextOut
    std::vector<INT16> stops;
    INT16 tabOrigin;
};

TextDraw Plain(const FontChoice& font, INT16 x, INT16 y, std::string text, COLORREF textColour = BLACK,
               COLORREF bkColour = WHITE) {
    return {font, x, y, std::move(text), textColour, bkColour, false, {}, 0};
}

TextDraw Tabbed(const FontChoice& font, INT16 x, INT16 y, std::string text, COLORREF textColour, COLORREF bkColour,
                std::vector<INT16> stops = {}, INT16 tabOrigin = 0) {
    return {font, x, y, std::move(text), textColour, bkColour, true, std::move(stops), tabOrigin};
}

void Draw(HDC dc, const TextDraw& draw) {
    const HFONT font = draw.font.face.empty() ? static_cast<HFONT>(gdi::GetStockObject(SYSTEM_FONT))
                                              : gdi::CreateFont(draw.font.face, draw.font.pixels, draw.font.bold);
    ASSERT_NE(font, 0) << draw.font.face;
    gdi::SelectObject(dc, font);
    gdi::SetTextColor(dc, draw.textColour);
    gdi::SetBkColor(dc, draw.bkColour);
    const auto length = static_cast<INT16>(draw.text.size());
    if (draw.tabbed)
        gdi::TabbedTextOut(dc, draw.x, draw.y, draw.text.data(), length, static_cast<INT16>(draw.stops.size()),
                           draw.stops.data(), draw.tabOrigin);
    else
        gdi::TextOut(dc, draw.x, draw.y, draw.text.data(), length);
}

// A framebuffer of grey with a client area at origin, visible through clip
// (framebuffer coordinates), and the texts drawn there in order.
struct Scene {
    std::string name;
    int width = 0;
    int height = 0;
    POINT origin{0, 0};
    RECT clip{0, 0, 0, 0};
    std::vector<TextDraw> draws;
    gdi::CodePage codePage = gdi::CodePage::Windows1252;
};

const FontChoice SYSTEM{};
const FontChoice SANS9{"DejaVu Sans", 9, false};
const FontChoice MONO8{"DejaVu Sans Mono", 8, false};
const FontChoice SERIF_BOLD14{"DejaVu Serif", 14, true};
const FontChoice SANS_EMBOLDENED12{std::string(gdi::DEJAVU_DIRECTORY) + "DejaVuSans.ttf", 12, true};
const FontChoice MONO20{"DejaVu Sans Mono", 20, false};
const FontChoice SANS100{"DejaVu Sans", 100, false};
const FontChoice SANS5{"DejaVu Sans", 5, false};

// Rows of 32 byte values from 0x20 on, with the bytes that have no character
// (drawn as the missing-glyph box) on a row of their own.
std::vector<TextDraw> EveryByte() {
    std::vector<TextDraw> rows;
    for (int first = 0x20; first < 0x100; first += 32) {
        std::string text;
        for (int byte = first; byte < first + 32; ++byte) text += static_cast<char>(byte);
        rows.push_back(Plain(MONO8, 1, static_cast<INT16>(1 + (first - 0x20) / 32 * 10), text));
    }
    rows.push_back(Plain(MONO8, 1, 71, "\x00\x01\x1f\x7f\x81\x8d\x8f\x90\x9d"s));
    return rows;
}

std::vector<Scene> Scenes() {
    const std::vector<INT16> columns{40, 80, 95};
    return {
        {"tabbed_row_cut_left_and_right",
         140,
         22,
         {0, 2},
         {10, 0, 130, 22},
         {Tabbed(SYSTEM, -13, 1, "Line 0001\tcolumn\t42.50\tand some more text", BLACK, WHITE, columns),
          Tabbed(SYSTEM, -2, -12, "gjpqy\tunder the top edge", BLUE, YELLOW, columns)}},
        {"cut_at_every_edge",
         64,
         30,
         {6, 5},
         {8, 7, 56, 21},
         {Plain(SYSTEM, -9, -8, "gjQy|ff"), Plain(SYSTEM, 30, 6, "Ag_W", RED, WHITE),
          Plain(SYSTEM, -5, 3, "Wide", WHITE, BLUE),
          // Wholly outside: above, below, left and right of the clip.
          Plain(SYSTEM, 0, -40, "above", RED, RED), Plain(SYSTEM, 0, 40, "below", RED, RED),
          Plain(SYSTEM, -200, 4, "far to the left", RED, RED), Plain(SYSTEM, 60, 4, "right", RED, RED)}},
        {"tab_stops_and_origins",
         180,
         72,
         {2, 2},
         {2, 2, 178, 70},
         {Tabbed(SYSTEM, 0, 0, "\tdefault\tstops", BLACK, WHITE),
          Tabbed(SYSTEM, 0, 17, "one\tstop\tof 30", BLUE, WHITE, {30}),
          Tabbed(SYSTEM, 10, 34, "\t\tfrom 10\tpast last\tstop", BLACK, YELLOW, {20, 50, 60}, 10),
          Tabbed(SYSTEM, -20, 51, "a\tb\tbefore the origin", WHITE, GREEN, {15, 40}, -35)}},
        {"every_byte", 170, 82, {0, 0}, {0, 0, 170, 82}, EveryByte()},
        {"fonts_and_sizes",
         200,
         90,
         {0, 0},
         {0, 0, 190, 88},
         {Plain(SANS9, 2, 1, "Sans nine, g and j"), Plain(SERIF_BOLD14, 2, 14, "Serif bold: fjord"),
          Tabbed(SANS_EMBOLDENED12, 2, 36, "Emboldened\tjjj ffi", BLUE, WHITE, {100}),
          Plain(MONO20, -4, 54, "Mono;{jq}", BLACK, YELLOW), Plain(SANS5, 150, 80, "tiny text", RED, WHITE)}},
        {"large_glyphs_cut_through",
         150,
         70,
         {0, -20},
         {10, 5, 140, 60},
         {Plain(SANS100, -30, -5, "Wj@", BLACK, WHITE), Plain(SANS100, 95, 30, "g", WHITE, BLUE)}},
        {"overlapping_cells",
         90,
         40,
         {0, 0},
         {0, 0, 90, 40},
         {Plain(SERIF_BOLD14, 0, 0, "jjjj fff", BLACK, WHITE), Plain(SERIF_BOLD14, 20, 8, "Tjy", RED, YELLOW),
          Plain(SYSTEM, 5, 20, "", RED, BLUE), Plain(SANS_EMBOLDENED12, -1, 22, "jump", GREEN, WHITE)}},
        // Greek and Cyrillic from the font, Chinese and Korean from the
        // fallback, bad bytes as U+FFFD, cut by the clip as other text is.
        {"utf8_in_several_scripts",
         180,
         60,
         {0, 0},
         {0, 0, 170, 58},
         {Plain(SYSTEM, 1, 0, "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1 \xD0\xBC\xD0\xB8\xD1\x80"),
          Tabbed(SYSTEM, -3, 18, "\xE4\xB8\xAD\xE6\x96\x87\t\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4", BLUE, YELLOW, {40}),
          Plain(SERIF_BOLD14, 120, 42, "\xFF\xC3(\xE4\xB8\xAD", WHITE, GREEN)},
         gdi::CodePage::Utf8},
    };
}

class TextPixels : public testing::TestWithParam<Scene> {
protected:
    void TearDown() override { gdi::Reset(); }
};

TEST_P(TextPixels, AreAsThePlainPainterDrewThem) {
    const Scene& scene = GetParam();
    gdi::Framebuffer framebuffer;
    framebuffer.Resize(scene.width, scene.height, GREY);
    const HDC dc = gdi::CreateTargetDC({&framebuffer, scene.origin, scene.clip});
    ASSERT_NE(dc, 0);
    gdi::SetSystemCodePage(scene.codePage);
    for (const TextDraw& draw : scene.draws) Draw(dc, draw);
    gdi::ReleaseDC(0, dc);
    ExpectPicture(scene.name, framebuffer);
}

INSTANTIATE_TEST_SUITE_P(Scenes, TextPixels, testing::ValuesIn(Scenes()), test_support::CaseNames{});

LRESULT QuietProcedure(HWND, UINT, WPARAM, LPARAM) {
    return 0;
}

// A child window reaching past its parent's client area on the right and at
// the bottom: its text is cut where the parent's edge covers it.
TEST(TextPixelsInWindows, AreCutByTheParentsEdge) {
    ASSERT_TRUE(user::RegisterClass({"TextPixelsWindow", 0, &QuietProcedure}));
    const HWND top = user::CreateWindow("TextPixelsWindow", WS_BORDER, 0, 0, 90, 40, 0);
    const HWND child = user::CreateWindow("TextPixelsWindow", WS_CHILD | WS_BORDER, 40, 12, 60, 34, top);
    ASSERT_NE(child, 0);
    const HDC dc = gdi::GetDC(child);
    ASSERT_NE(dc, 0);
    Draw(dc, Tabbed(SYSTEM, -3, 0, "Edge\tof it", BLACK, YELLOW, {30}));
    Draw(dc, Plain(SYSTEM, 8, 14, "gjy under", WHITE, BLUE));
    gdi::ReleaseDC(child, dc);
    ExpectPicture("child_under_parent_edge", *user::GetDrawingTarget(top).framebuffer);
    gdi::Reset();
    user::Reset();
}

}  // namespace
