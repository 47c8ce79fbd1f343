// The exported functions for Basic programs, called as a program would: with
// the control's window and far addresses.
#include "host/exports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/far_bytes.h"
#include "host/errors.h"
#include "store/line_store.h"
#include "support/case_names.h"
#include "support/store_fixture.h"

namespace {

using test_support::PrintTo;

// Calls the exported functions with a window and plain numbers or far addresses, then checks the
// answer and the control's record behind that window. Texts are put into far memory first, as
// these functions take an address and not a string. The appends themselves are tested elsewhere;
// here it matters that arguments arrive and that refusals come back as the function's answer.
class Exports : public StoreTest {
protected:
    // The text at a far address, as a program passes it.
    INT16 AddLine(HWND window, const std::string& text) {
        // Must live until ADDLINE has returned, as the address is good only while this object
        // exists.
        const driver::FarBytes far(text);
        return ADDLINE(window, far.Address());
    }
};

TEST_F(Exports, TheVersionIsFiveBytesWithoutTerminator) {
    const std::string before = "ABCDEFGHIJ";
    driver::FarBytes buffer(std::vector<char>(before.begin(), before.end()));
    EXPECT_EQ(GETKLOVAVERSION(buffer.Address()), 0);
    // Five bytes replace "ABCDE", the leading space being the first of them. The "F" behind them
    // would be 0 if a terminator had been written.
    EXPECT_EQ(std::string(buffer.Bytes().begin(), buffer.Bytes().end()), " 1.46FGHIJ");
}

// Both colours are listed for every case, so a call that changes the wrong one, or changes one
// despite its refusal, is noticed.
struct ColorCase {
    const char* name;
    INT16 which;
    INT16 red;
    INT16 green;
    INT16 blue;
    INT16 answer;
    COLORREF light;
    COLORREF shadow;
};

class AdjustColor : public Exports, public testing::WithParamInterface<ColorCase> {};

TEST_P(AdjustColor, SetsOneLineColourOrAnswers30003WithNothingChanged) {
    const ColorCase& c = GetParam();
    EXPECT_EQ(ADJUSTCOLOR(WINDOW, c.which, c.red, c.green, c.blue), c.answer);
    EXPECT_EQ(Field(Record()->LightLineColor), c.light);
    EXPECT_EQ(Field(Record()->ShadowLineColor), c.shadow);
    // An append reports its refusal to the host as well; ADJUSTCOLOR only returns the number.
    EXPECT_TRUE(host.errors.empty()) << "no text goes to the host";
}

// The two colours a control starts with, which the cases expect wherever nothing was set.
constexpr COLORREF LIGHT = RGB(250, 250, 250);
constexpr COLORREF SHADOW = RGB(100, 100, 100);

// Red lies in the lowest byte, so 1, 2, 3 becomes 0x030201. Components just outside 0 to 255 are
// refused rather than cut to a byte, where 256 would turn into 0 and -1 into 255.
INSTANTIATE_TEST_SUITE_P(Exports, AdjustColor,
                         testing::Values(ColorCase{"LightPureRed", 1, 255, 0, 0, 0, 0x0000FF, SHADOW},
                                         ColorCase{"ShadowPureBlue", 2, 0, 0, 255, 0, LIGHT, 0xFF0000},
                                         ColorCase{"EveryComponentInItsByte", 1, 1, 2, 3, 0, 0x030201, SHADOW},
                                         ColorCase{"RedAbove255", 1, 256, 0, 0, ERR_BAD_ARGUMENT, LIGHT, SHADOW},
                                         ColorCase{"GreenAbove255", 2, 0, 300, 0, ERR_BAD_ARGUMENT, LIGHT, SHADOW},
                                         ColorCase{"BlueBelow0", 1, 0, 0, -1, ERR_BAD_ARGUMENT, LIGHT, SHADOW},
                                         ColorCase{"RedBelow0", 2, -5, 0, 0, ERR_BAD_ARGUMENT, LIGHT, SHADOW},
                                         ColorCase{"Which0", 0, 1, 2, 3, ERR_BAD_ARGUMENT, LIGHT, SHADOW},
                                         ColorCase{"Which3", 3, 1, 2, 3, ERR_BAD_ARGUMENT, LIGHT, SHADOW},
                                         ColorCase{"Which3AndRed300", 3, 300, 0, 0, ERR_BAD_ARGUMENT, LIGHT, SHADOW}),
                         test_support::CaseNames{});

TEST_F(Exports, AColourFromAdjustColorSurvivesUntilTheListIsCleared) {
    ASSERT_EQ(ADJUSTCOLOR(WINDOW, 1, 255, 0, 0), 0);
    AppendLines(0, 3);
    EXPECT_EQ(Field(Record()->LightLineColor), 0x0000FFu);
    // Clearing the list puts the starting colour back, so a program that wants its own colour must
    // set it again afterwards.
    ASSERT_EQ(ResetLineStore(*Record()), 0);
    EXPECT_EQ(Field(Record()->LightLineColor), LIGHT);
}

TEST_F(Exports, AddLineAppendsTheTextAsTheLastLine) {
    AppendLines(0, 2);
    windows.paints.clear();
    EXPECT_EQ(AddLine(WINDOW, "added by a program"), 0);
    EXPECT_EQ(Field(Record()->ListCount), 3);
    EXPECT_EQ(Fetch(2), "added by a program");
    // With no visible rows set, the maximum is the full count of 3.
    EXPECT_EQ(windows.RangesOf(SB_VERT).back().maxPos, 3);
}

TEST_F(Exports, AddLineWithoutATextIsRefused) {
    // Address 0 stands for no text. It is refused as a bad argument and not appended as an empty
    // line.
    EXPECT_EQ(ADDLINE(WINDOW, 0), ERR_BAD_ARGUMENT);
    EXPECT_EQ(Field(Record()->ListCount), 0);
}

TEST_F(Exports, AddLineAnswersTheAppendsRefusal) {
    // One byte over the limit is refused and the limit itself accepted, on the same control, so a
    // refusal does not block the next line.
    EXPECT_EQ(AddLine(WINDOW, std::string(MAX_LINE_BYTES + 1, 'x')), ERR_LINE_TOO_LONG);
    EXPECT_EQ(AddLine(WINDOW, std::string(MAX_LINE_BYTES, 'x')), 0);
    CloseLineStore(*Record());
    EXPECT_EQ(AddLine(WINDOW, "no store"), ERR_OPEN_LIST_FILE);
}

}  // namespace
