// Scroll ranges and positions as stored and read back.
#include "seams/per_platform.h"
#include "seams/recording_window.h"
#include "support/case_names.h"

namespace user_test {
namespace {

using test_support::PrintTo;

using ScrollBarStateTest = RecordingWindowTest;

TEST_F(ScrollBarStateTest, BarsAskedForByTheStyleStartShownWithRangeZeroToHundred) {
    const HWND window = Create(WS_VSCROLL | WS_HSCROLL, 0, 0, 100, 100);
    // The two bars keep separate state, so each is read back by itself.
    for (const INT16 bar : {SB_VERT, SB_HORZ}) {
        const user::ScrollBarState state = user::GetScrollBarState(window, bar);
        EXPECT_TRUE(state.shown);
        EXPECT_EQ(state.minPos, 0);
        EXPECT_EQ(state.maxPos, 100);
        EXPECT_EQ(state.pos, 0);
    }
    // Without the style bits there is no bar to show at first.
    const HWND plain = Create(0, 0, 0, 100, 100);
    EXPECT_FALSE(user::GetScrollBarState(plain, SB_VERT).shown);
}

// One range and position to store and read back. The first value of shown is for the reference
// platform, the second for Windows.
struct RangeCase {
    const char* name;
    INT16 minPos;
    INT16 maxPos;
    INT16 pos;
    // Windows hides a standard bar given an empty range (or one whose
    // maximum is below its minimum, which it reads as 0..0).
    seams::PerPlatform<bool> shown{true, true};

    std::string Description() const {
        return std::string(name) + ": " + std::to_string(minPos) + ".." + std::to_string(maxPos) + " at " +
               std::to_string(pos);
    }
};

class ScrollRangeRoundTrip : public RecordingWindowTest, public testing::WithParamInterface<RangeCase> {};

TEST_P(ScrollRangeRoundTrip, ValuesComeBackUnchanged) {
    const HWND window = Create(WS_VSCROLL | WS_HSCROLL, 0, 0, 100, 100);
    const RangeCase c = GetParam();
    for (const INT16 bar : {SB_VERT, SB_HORZ}) {
        // Neither setter may cut a value to fit: a position of 500 in the range 0..90 has to come
        // back as 500.
        user::SetScrollRange(window, bar, c.minPos, c.maxPos, 1);
        user::SetScrollPos(window, bar, c.pos, 1);
        // No case has 1 as a bound, so an output left unwritten fails the comparison.
        INT16 minPos = 1, maxPos = 1;
        user::GetScrollRange(window, bar, &minPos, &maxPos);
        EXPECT_EQ(minPos, c.minPos);
        EXPECT_EQ(maxPos, c.maxPos);
        EXPECT_EQ(user::GetScrollPos(window, bar), c.pos);
        EXPECT_EQ(user::GetScrollBarState(window, bar).shown, c.shown.Here());
    }
}

// The pair {true, false} marks ranges that leave the bar shown on the reference platform and
// hidden on Windows. The maximum of -10 lies below its minimum and still has to come back as -10.
// The last case spans all of INT16.
INSTANTIATE_TEST_SUITE_P(Ranges, ScrollRangeRoundTrip,
                         testing::Values(RangeCase{"ALongList", 0, 9989, 4994},
                                         RangeCase{"AnEmptyListWithTenRows", 0, -10, 0, {true, false}},
                                         RangeCase{"AnEmptyRange", 0, 0, 0, {true, false}},
                                         RangeCase{"APositionBeyondTheRange", 0, 90, 500},
                                         RangeCase{"TheExtremes", -32768, 32767, -5}),
                         test_support::CaseNames{});

TEST_F(ScrollBarStateTest, SetScrollPosAnswersThePreviousPosition) {
    const HWND window = Create(WS_VSCROLL, 0, 0, 100, 100);
    // A new bar stands at 0, so the first call answers 0 and the second the 7 that the first one
    // stored.
    EXPECT_EQ(user::SetScrollPos(window, SB_VERT, 7, 0), 0);
    EXPECT_EQ(user::SetScrollPos(window, SB_VERT, 9, 0), 7);
}

// Windows shows a standard bar given a range that is not empty.
TEST_F(ScrollBarStateTest, RangeAndPositionAreKeptForAHiddenBarWhichWindowsShows) {
    // Style 0 asks for no bar, so only the range set below can bring one up.
    const HWND window = Create(0, 0, 0, 100, 100);
    user::SetScrollRange(window, SB_HORZ, 0, 12, 1);
    user::SetScrollPos(window, SB_HORZ, 5, 1);
    EXPECT_EQ(user::GetScrollPos(window, SB_HORZ), 5);
    EXPECT_EQ(user::GetScrollBarState(window, SB_HORZ).shown, (seams::PerPlatform<bool>{false, true}.Here()));
    RECT client;
    user::GetClientRect(window, &client);
    // On Windows the bar that appeared takes its 17 pixels from the height: 100 - 17 = 83.
    EXPECT_EQ(client.bottom, (seams::PerPlatform<INT16>{100, 83}.Here()));
}

}  // namespace
}  // namespace user_test
