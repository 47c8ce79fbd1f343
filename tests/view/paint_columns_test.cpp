// Tab stops and the horizontal scroll position: the whole row, each tab
// column too, shifts left by whole columns, its tabs expanded from the
// text's own start, while the record keeps the stops' drawing positions.
#include <string>
#include <vector>

#include "platform/common/user/user.h"
#include "platform/reference/gdi/code_page.h"
#include "support/case_names.h"
#include "view/paint_fixture.h"

namespace {

using test_support::PrintTo;

struct ColumnCase {
    const char* name;
    BOOL hscroll;
    INT16 barPosition;  // the horizontal thumb before the paint
    std::vector<INT16> tabStops;
    const char* text;
    std::vector<TextPiece> expected;  // where each piece of the text is drawn
};

// Columns of 8 pixels: each piece of the text at its place in the unscrolled
// row, moved left by hpos x 8.
const ColumnCase COLUMNS[] = {
    {"NoTabsNoOffset", 1, 0, {}, "abcdefghij", {{"abcdefghij", 0}}},
    {"NoTabsOffsetThree", 1, 3, {}, "abcdefghij", {{"abcdefghij", -24}}},
    {"TabsNoOffset", 1, 0, {10}, "ab\tcdefgh", {{"ab", 0}, {"cdefgh", 80}}},
    {"OneTabOffsetThree", 1, 3, {10}, "ab\tcdefgh", {{"ab", -24}, {"cdefgh", 56}}},
    {"OneTabOffsetThreeLongerFirstPiece", 1, 3, {10}, "abcd\tefgh", {{"abcd", -24}, {"efgh", 56}}},
    // A single stop repeats at every multiple of its 80 pixels.
    {"OneTabRepeatsOffsetThree", 1, 3, {10}, "ab\tcd\tef", {{"ab", -24}, {"cd", 56}, {"ef", 136}}},
    {"OneTabRepeatsOffsetTwelve", 1, 12, {10}, "ab\tcd\tef\tgh", {{"ab", -96}, {"cd", -16}, {"ef", 64}, {"gh", 144}}},
    {"TwoTabsOffsetThree", 1, 3, {6, 12}, "a\tbc\tdefg", {{"a", -24}, {"bc", 24}, {"defg", 72}}},
    // Past the last of several stops, tabs go on to the multiples of eight
    // columns (64 pixels).
    {"PastTheLastStopOffsetThree",
     1,
     3,
     {2, 4},
     "a\tb\tc\td\te",
     {{"a", -24}, {"b", -8}, {"c", 8}, {"d", 40}, {"e", 104}}},
    // A stop scrolled past the left edge still holds its column.
    {"AStopLeftOfTheEdgeOffsetFive", 1, 5, {2, 12}, "a\tbcdefghij\tk", {{"a", -40}, {"bcdefghij", -24}, {"k", 56}}},
    {"StopsInAnyOrderOffsetTwo", 1, 2, {12, 4}, "a\tb\tc", {{"a", -16}, {"b", 80}, {"c", 112}}},
    {"WithoutHScrollTheBarPositionIsIgnored", 0, 3, {10}, "ab\tcdefgh", {{"ab", 0}, {"cdefgh", 80}}},
};

class ColumnTest : public PaintTest, public testing::WithParamInterface<ColumnCase> {};

TEST_P(ColumnTest, TextAndTabStopsShiftByTheScrolledColumns) {
    const ColumnCase& column = GetParam();
    CreateControl(200, 120);
    UseMonoFont();
    SetTabStops(column.tabStops);
    Record()->HScroll = column.hscroll;
    Append(column.text);
    Append(std::string(60, 'x'));  // wide enough to scroll
    Paint();
    SetScrollPos(window_, SB_HORZ, column.barPosition, 1);

    Paint();

    const INT16 hpos = column.hscroll != 0 ? column.barPosition : 0;
    for (std::size_t k = 0; k < column.tabStops.size(); ++k)
        EXPECT_EQ(Record()->TabStopPixels[k], (column.tabStops[k] - hpos) * MONO_AVERAGE) << "tab " << k;
    const Snapshot painted = Capture();
    EXPECT_TRUE(painted.SameRows(Reference(column.expected, 0, BLACK, WHITE), 0, MONO_HEIGHT));
}

INSTANTIATE_TEST_SUITE_P(Cases, ColumnTest, testing::ValuesIn(COLUMNS), test_support::CaseNames{});

// Rows wider than the drawing layer's 16 bits (32,767 pixels, and 65,536
// where a width wraps round): a text's place is kept wider, so each row shows
// its text, from any scroll position up to the range's end.
struct WideCase {
    const char* name;
    int length;  // of a text of the digits over and over
    INT16 hpos;
};

const WideCase WIDE_ROWS[] = {
    {"Over32767Pixels", 4700, 0},          {"WrappingTo64Pixels", 8200, 0},
    {"Of128000Pixels", 16000, 0},          {"ScrolledPast32767Pixels", 4700, 4600},
    {"ScrolledTo32768Pixels", 8200, 4096}, {"ScrolledToItsLastTenColumns", 16000, 15990},
};

class WideRowTest : public PaintTest, public testing::WithParamInterface<WideCase> {};

TEST_P(WideRowTest, ShowsItsTextFromTheScrolledColumn) {
    const WideCase& wide = GetParam();
    CreateControl(200, 120);
    UseMonoFont();
    Record()->HScroll = 1;
    std::string text;
    for (int k = 0; k < wide.length; ++k) text += static_cast<char>('0' + k % 10);
    Append(text);
    Paint();
    SetScrollPos(window_, SB_HORZ, wide.hpos, 1);

    Paint();

    const TextPiece shown[] = {{text.substr(static_cast<std::size_t>(wide.hpos), 40), 0}};
    EXPECT_TRUE(Capture().SameRows(Reference(shown, 0, BLACK, WHITE), 0, MONO_HEIGHT));
}

INSTANTIATE_TEST_SUITE_P(Cases, WideRowTest, testing::ValuesIn(WIDE_ROWS), test_support::CaseNames{});

// In a code page of several bytes a character, a long run is measured and
// drawn in pieces of whole characters: "a" and then 200 two-byte letters
// (four in turn, so that a place one letter off shows), so that a piece of
// 128 bytes would end inside one.
TEST_F(PaintTest, AWideRowInUtf8IsCutBetweenCharacters) {
    platform::gdi::SetSystemCodePage(platform::gdi::CodePage::Utf8);
    CreateControl(200, 120);
    UseMonoFont();
    Record()->HScroll = 1;
    std::string text = "a";
    const char* const letters[] = {"\xC3\xA9", "\xC3\xBC", "\xC3\xB6", "\xC3\xA4"};
    for (int k = 0; k < 200; ++k) text += letters[k % 4];
    Append(text);
    Paint();
    const TextPiece whole[] = {{text, 0}};
    EXPECT_TRUE(Capture().SameRows(Reference(whole, 0, BLACK, WHITE), 0, MONO_HEIGHT));

    SetScrollPos(window_, SB_HORZ, 100, 1);
    Paint();
    const TextPiece fromTheHundredthLetter[] = {{text.substr(1 + 99 * 2), 0}};
    EXPECT_TRUE(Capture().SameRows(Reference(fromTheHundredthLetter, 0, BLACK, WHITE), 0, MONO_HEIGHT));
    platform::gdi::SetSystemCodePage(platform::gdi::CodePage::Windows1252);
}

// A line of 10,000 bytes with a tab every fifth: 2000 tabs to the multiples
// of one stop, 16,000 columns, 128,000 pixels.
TEST_F(PaintTest, ALongTabbedLineScrollsToItsEnd) {
    CreateControl(200, 120);
    UseMonoFont();
    SetTabStops(std::vector<INT16>{8});
    Record()->HScroll = 1;
    Paint();
    std::string text;
    for (int k = 0; k < 2000; ++k) text += "word\t";
    Append(text);
    Paint();

    const INT16 maximum = platform::user::GetScrollBarState(window_, SB_HORZ).maxPos;
    EXPECT_EQ(maximum, 16000 - 200 / MONO_AVERAGE + 2);
    SetScrollPos(window_, SB_HORZ, maximum, 1);
    Paint();

    std::vector<TextPiece> shown;
    for (int column = 0; column < 16000; column += 8) {
        const int x = (column - maximum) * MONO_AVERAGE;
        if (x > -4 * MONO_AVERAGE && x < 200) shown.push_back({"word", static_cast<INT16>(x)});
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(Capture().SameRows(Reference(shown, 0, BLACK, WHITE), 0, MONO_HEIGHT));
}

}  // namespace
