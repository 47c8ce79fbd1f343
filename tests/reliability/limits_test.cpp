// The control at and past its limits: line lengths, tab-stop counts and
// texts, TopIndex and SELECTRANGE at the 32-bit extremes, and property
// requests with a non-zero index word. Each is answered as told, reaches
// nothing outside its buffers, and leaves the list intact and the record
// sound. (5,000,000 lines and the one after: tests/slow; windows that are no
// control given to the exports: tests/host/exports_window_test.cpp.)
#include <array>
#include <climits>
#include <string>

#include "host/exports.h"
#include "host/messages.h"
#include "reliability/reliability_fixture.h"
#include "support/called_from.h"
#include "support/case_names.h"
#include "support/store_fixture.h"
#include "view/list_options.h"

namespace reliability_test {
namespace {

using test_support::PrintTo;

constexpr WORD ERR_BAD_ARGUMENT = 30003;
constexpr WORD ERR_LINE_TOO_LONG = 30004;
constexpr WORD ERR_BAD_INDEX = 381;

// The tests share this fixture: each pushes one input past its limit, then compares the record's
// fields and runs the invariant check to see that nothing else moved.
class Limits : public ReliabilityTest {
protected:
    // A run-mode control of 100 lines whose rows are laid out.
    HCTL Listed(test_support::Caller caller = test_support::Caller::current()) {
        // The default argument is evaluated where Listed is called, so the trace carries the place
        // of the calling test, not of this helper.
        const test_support::CalledFrom trace(caller, "Listed");
        const HCTL control = CreateRun();
        Fill(control, 0, 100);
        EXPECT_EQ(host_.InvokeMethod(control, METHOD_REFRESH), 0);
        return control;
    }
};

TEST_F(Limits, ALineOf32767BytesIsTakenAndOneOf32768Refused) {
    const HCTL control = CreateRun();
    // 32767 is also the largest value of a signed 16-bit number, so one byte more could not be
    // kept as such a length.
    const std::string longest(32767, 'x');
    EXPECT_EQ(AddLine(control, longest), 0);
    EXPECT_EQ(host_.InvokeMethod(control, METHOD_ADDITEM, longest), 0);
    EXPECT_EQ(AddLine(control, longest + "x"), ERR_LINE_TOO_LONG);
    EXPECT_EQ(host_.ErrorMessage(ERR_LINE_TOO_LONG), "Line Too Long");
    EXPECT_EQ(host_.InvokeMethod(control, METHOD_ADDITEM, longest + "x"), ERR_LINE_TOO_LONG);
    // Of the four attempts, one by each way of adding was taken. The refused lines of 32768 bytes
    // moved neither the count nor MaxLineLength.
    EXPECT_EQ(Field(Record(control).ListCount), 2);
    EXPECT_EQ(Field(Record(control).MaxLineLength), 32767);
    EXPECT_EQ(ListOf(control, 1).text, longest);
    EXPECT_EQ(host_.InvokeMethod(control, METHOD_REFRESH), 0);
    ExpectInvariants(control);
}

TEST_F(Limits, ALineOf10000BytesIsReadWholeAndDrawnWithinTheLineBuffer) {
    const HCTL control = CreateRun();
    Fill(control, 0, 3);
    std::string wide;
    // The pieces run from "word0" to "word1234", each with its tab, and come to 10005 bytes. The
    // cut to 10000 leaves the last as a bare "word", so the line has 1234 tabs against the two
    // stops set below.
    for (int i = 0; wide.size() < 10000; ++i) wide += "word" + std::to_string(i) + "\t";
    wide.resize(10000);
    ASSERT_EQ(AddLine(control, wide), 0);
    ASSERT_EQ(SetText(control, "Tabs", "4, 8"), 0);
    ASSERT_EQ(Set(control, "HScroll", -1), 0);
    EXPECT_EQ(host_.InvokeMethod(control, METHOD_REFRESH), 0);
    // Scrolled sideways, the long line also has to be handled from a starting point other than its
    // first column.
    Send(control, WM_HSCROLL, SB_PAGERIGHT);
    EXPECT_EQ(ListOf(control, 3).text, wide);
    // The three short lines before the wide one must still read as they were filled.
    ExpectLinesIntact(control, 3);
    ExpectInvariants(control);
}

// One LM_SETTABSTOPS request: an answer of 1 means the stops were taken, 0 that they were refused
// and the earlier ones stay.
struct TabStopCount {
    WPARAM count;
    LONG answer;
    INT16 tabCount;  // afterwards; 20 stops of 3 were set before

    std::string Name() const { return "Count" + std::to_string(count); }
    std::string Description() const { return std::to_string(count) + " tab stops"; }
};

class TabStopCounts : public Limits, public testing::WithParamInterface<TabStopCount> {};

TEST_P(TabStopCounts, AreTakenUpTo20) {
    const HCTL control = Listed();
    // The first array sets 20 stops of 3, which gives a refused request something to leave
    // unchanged.
    std::array<INT16, 20> values;
    values.fill(3);
    FarValue<std::array<INT16, 20>> array(values);
    ASSERT_EQ(Send(control, LM_SETTABSTOPS, 20, array.lParam()), 1);
    values.fill(5);
    *array = values;
    // The array has room for 20 values, so a larger count must be refused before any value past
    // the end is read. 65535 also covers a count that turns into -1 when taken as a signed 16-bit
    // number.
    EXPECT_EQ(Send(control, LM_SETTABSTOPS, GetParam().count, array.lParam()), GetParam().answer);
    EXPECT_EQ(Field(Record(control).TabCount), GetParam().tabCount);
    // A value of 5 is kept as 20 and a value of 3 as 12, so the last stop tells which of the two
    // arrays the control holds.
    EXPECT_EQ(Field(Record(control).TabStops[19]), GetParam().answer == 1 ? 20 : 12);
    EXPECT_EQ(host_.InvokeMethod(control, METHOD_REFRESH), 0);
    ExpectInvariants(control);
}

INSTANTIATE_TEST_SUITE_P(Limits, TabStopCounts,
                         testing::Values(TabStopCount{20, 1, 20}, TabStopCount{21, 0, 20}, TabStopCount{65535, 0, 20}),
                         test_support::CaseNames{});

// A text for the Tabs property with the number of stops it must give and the value of the last
// one. tabCount has to be at least 1, as the test reads TabStops[tabCount - 1].
struct TabsText {
    const char* name;
    std::string text;
    INT16 tabCount;
    INT16 lastStop;  // TabStops[tabCount - 1]
};

// Joins count numbers with commas, running 2 to 10 and then 1, over and over. Piece 20 is 1 and
// piece 21 is 2, so a table that wrongly took its last stop from piece 21 would show it.
std::string Pieces(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += (i > 1 ? "," : "") + std::to_string(i % 10 + 1);
    return text;
}

class TabsTexts : public Limits, public testing::WithParamInterface<TabsText> {};

TEST_P(TabsTexts, CountOnlyTheFirst79CharactersAndTheFirst20Pieces) {
    const HCTL control = Listed();
    ASSERT_EQ(SetText(control, "Tabs", GetParam().text), 0);
    EXPECT_EQ(Field(Record(control).TabCount), GetParam().tabCount);
    EXPECT_EQ(Field(Record(control).TabStops[GetParam().tabCount - 1]), GetParam().lastStop);
    EXPECT_EQ(Get(control, "Tabs").text, GetParam().text) << "the host keeps the text as given";
    EXPECT_EQ(host_.InvokeMethod(control, METHOD_REFRESH), 0);
    ExpectInvariants(control);
}

// 72 spaces and "8,16,24" make exactly 79 characters, so the last stop is 24. With 73 spaces the
// cut falls inside the last number and leaves "8,16,2", so it is 2. After 9993 spaces the first 79
// characters are blank, which counts as one stop of 0. Twenty pieces take 41 characters, so in
// those cases the count of pieces is the limit that is met.
INSTANTIATE_TEST_SUITE_P(Limits, TabsTexts,
                         testing::Values(TabsText{"Characters79", std::string(72, ' ') + "8,16,24", 3, 24},
                                         TabsText{"Characters80", std::string(73, ' ') + "8,16,24", 3, 2},
                                         TabsText{"Characters10000", std::string(9993, ' ') + "8,16,24", 1, 0},
                                         TabsText{"Pieces20", Pieces(20), 20, 1},
                                         TabsText{"Pieces21", Pieces(21), 20, 1},
                                         TabsText{"Pieces500", Pieces(500), 20, 1}),
                         test_support::CaseNames{});

struct TopIndexSetting {
    const char* name;
    LONG value;  // INT32_MIN + 1 stands for ListCount
    bool free;   // LO_FREETOPINDEX
};

class TopIndexExtremes : public Limits, public testing::WithParamInterface<TopIndexSetting> {};

TEST_P(TopIndexExtremes, AreHeldToTheListOrLeftFreeAndShowNoLine) {
    const HCTL control = Listed();
    // Read from the record, not fixed, because the number of rows depends on the font and the
    // window's height. Listed has laid the rows out, so it is above 0.
    const LONG rows = Record(control).VisibleRows;
    ASSERT_GT(rows, 0);
    if (GetParam().free) Send(control, LM_SETOPTIONS, LO_FREETOPINDEX);
    const LONG value = GetParam().value == INT32_MIN + 1 ? 100 : GetParam().value;
    ASSERT_EQ(Set(control, "TopIndex", value), 0);
    // A negative value becomes 0 with or without the option. Without it, a high value stops where
    // the last page is full: with 10 rows, INT32_MAX would give 90. With it, the value stays as
    // set.
    const LONG expected = value < 0 ? 0 : GetParam().free ? value : 100 - rows;
    EXPECT_EQ(Field(Record(control).TopIndex), expected);
    // Everything that works from TopIndex, from where it was left.
    Send(control, WM_VSCROLL, SB_LINEDOWN);
    // With TopIndex left at INT32_MAX, adding a row or a page to it would overflow 32 bits, so the
    // scrolling must bound it first.
    Send(control, WM_VSCROLL, SB_PAGEDOWN);
    Send(control, WM_KEYDOWN, VK_DOWN);
    // The point lies in the first row. When TopIndex was left free at or past 100 there may be no
    // line there, and the click must not reach for one.
    Send(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELONG(5, 5));
    Send(control, WM_LBUTTONUP, 0, MAKELONG(5, 5));
    EXPECT_EQ(host_.InvokeMethod(control, METHOD_REFRESH), 0);
    ExpectLinesIntact(control, 100);
    ExpectInvariants(control);
}

INSTANTIATE_TEST_SUITE_P(Limits, TopIndexExtremes,
                         testing::Values(TopIndexSetting{"Lowest", INT32_MIN, false},
                                         TopIndexSetting{"Highest", INT32_MAX, false},
                                         TopIndexSetting{"ListCount", INT32_MIN + 1, false},
                                         TopIndexSetting{"LowestFree", INT32_MIN, true},
                                         TopIndexSetting{"HighestFree", INT32_MAX, true},
                                         TopIndexSetting{"ListCountFree", INT32_MIN + 1, true}),
                         test_support::CaseNames{});

// A SELECTRANGE call that must not change the selection, with its answer in each of the two
// MultiSelect modes.
struct Range {
    const char* name;
    LONG first;
    LONG last;
    INT16 extended;  // the answer in Extended mode
    INT16 none;      // and in None mode
};

class SelectRangeExtremes : public Limits, public testing::WithParamInterface<Range> {};

TEST_P(SelectRangeExtremes, AreRefusedOrSelectNothingOutsideTheList) {
    // 2 is Extended mode and 0 is None mode.
    for (const LONG mode : {2, 0}) {
        host_.SetMode(MODE_RUN);
        // MultiSelect is handed over at creation, so the control is made here and not by
        // CreateRun.
        const HCTL control =
            host_.CreateControl(form_, "KlovaBox", "", 10, 10, 200, 162, {{"MultiSelect", mode}}).control;
        Fill(control, 0, 10);
        ASSERT_EQ(SELECTRANGE(Window(control), -1, 4, 4), 0);
        const LONG anchor = Record(control).AnchorIndex;
        EXPECT_EQ(SELECTRANGE(Window(control), -1, GetParam().first, GetParam().last),
                  mode == 2 ? GetParam().extended : GetParam().none);
        EXPECT_EQ(Field(Record(control).AnchorIndex), anchor);
        for (LONG line = 0; line < 10; ++line) {
            // Selected speaks of the line at ListIndex, so the loop moves ListIndex over the ten
            // lines to read each flag.
            ASSERT_EQ(Set(control, "ListIndex", line), 0);
            EXPECT_EQ(Get(control, "Selected").number, line == 4 ? -1 : 0) << "line " << line;
        }
        ExpectInvariants(control);
    }
}

// In Extended mode a first line above the last is an empty range and answers 0, even when first is
// INT32_MAX; otherwise an end outside the list gives 381. In None mode two unequal ends are a bad
// argument before the bounds matter, and equal ends outside the list give 381.
INSTANTIATE_TEST_SUITE_P(Limits, SelectRangeExtremes,
                         testing::Values(Range{"LowestToLowest", INT32_MIN, INT32_MIN, ERR_BAD_INDEX, ERR_BAD_INDEX},
                                         Range{"LowestToHighest", INT32_MIN, INT32_MAX, ERR_BAD_INDEX,
                                               ERR_BAD_ARGUMENT},
                                         Range{"HighestToHighest", INT32_MAX, INT32_MAX, ERR_BAD_INDEX, ERR_BAD_INDEX},
                                         Range{"HighestToLowest", INT32_MAX, INT32_MIN, 0, ERR_BAD_ARGUMENT},
                                         Range{"LowestToLine5", INT32_MIN, 5, ERR_BAD_INDEX, ERR_BAD_ARGUMENT},
                                         Range{"Line5ToLowest", 5, INT32_MIN, 0, ERR_BAD_ARGUMENT}),
                         test_support::CaseNames{});

TEST_F(Limits, PropertyRequestsWithANonZeroIndexWordAreRefusedWith381AndChangeNothing) {
    const HCTL control = Listed();
    ASSERT_EQ(Set(control, "ListIndex", 7), 0);
    // The values set the lowest bit, the highest bit and all 16 bits, so a test of part of the
    // word or of its sign would let one through.
    for (const WORD index : {WORD{1}, WORD{0x8000}, WORD{0xFFFF}}) {
        for (const WPARAM property : {PROPERTY_LIST, PROPERTY_SELECTED, PROPERTY_ITEMDATA}) {
            // The -1 in data is a marker: an answer written in spite of the refusal would replace
            // it.
            FarValue<PropertyRequest> request(PropertyRequest{-1, 0, 0, index});
            EXPECT_EQ(Send(control, HM_GETPROPERTY, property, request.lParam()), ERR_BAD_INDEX);
            EXPECT_EQ(request->data, -1) << "nothing was answered";
            if (property != PROPERTY_LIST) {
                EXPECT_EQ(Send(control, HM_SETPROPERTY, property, request.lParam()), ERR_BAD_INDEX);
            }
        }
    }
    EXPECT_EQ(Get(control, "Selected").number, 0);
    EXPECT_EQ(Get(control, "ItemData").number, 0);
    EXPECT_EQ(host_.LastErrorCode(), 0) << "no error text was set";
    ExpectLinesIntact(control, 100);
    ExpectInvariants(control);
}

TEST_F(Limits, ADesignModeControlTakesNoLineThroughAnyWay) {
    const HCTL control = Create(MODE_DESIGN);
    EXPECT_EQ(AddLine(control, "design"), 30000);
    // Switching the host to run mode does not help a control that was created in design mode: it
    // still refuses lines with 30000.
    host_.SetMode(MODE_RUN);
    EXPECT_EQ(host_.InvokeMethod(control, METHOD_ADDITEM, "design"), 30000);
    EXPECT_EQ(SELECTRANGE(Window(control), -1, 0, 0), ERR_BAD_INDEX);
    EXPECT_EQ(Field(Record(control).ListCount), 0);
    ExpectInvariants(control);
}

}  // namespace
}  // namespace reliability_test
