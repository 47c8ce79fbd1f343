/*
 * Checks how timer ticks move the caret and the selection while the mouse button is held and the
 * pointer is outside the list window. The scenario table pairs actions with the state expected
 * after them, and its steps build on one another, so an early step cannot be changed without
 * tracing the later ones. The single tests below cover what such a state does not show: the scroll
 * bar thumb, the timer's id and period, and how the timer is stopped and started. A press on a
 * line has to come first, since it is what starts the timer.
 */
#include <gtest/gtest.h>

#include "host/messages.h"
#include "platform/common/user/user.h"
#include "selection/selection_fixture.h"
#include "support/case_names.h"
#include "view/list_options.h"

namespace selection_test {
namespace {

class DragTimerTicks : public SelectionTest, public testing::WithParamInterface<Scenario> {};

TEST_P(DragTimerTicks, MoveTheCaretWhileThePointerIsHeldBeyondTheWindow) {
    RunScenario(GetParam());
}

// The window spans screen rows 10 to 170: a pointer on its top frame row already counts as
// above, a pointer on row 169 is inside. State: caret, anchor, TopIndex, selected lines.
const Scenario TIMER_SCENARIOS[] = {
    {"ExtendedBelowThenAbove",
     EXTENDED,
     40,
     {0, 0, 0, {}},
     {{Press(5), {5, 5, 0, {{5, 5}}}},
      {TickBelow(0), {6, 5, 0, {{5, 6}}}},
      {TickBelow(20), {7, 5, 0, {{5, 7}}}},
      {TickBelow(1), {8, 5, 0, {{5, 8}}}},
      {TickBelow(1), {9, 5, 0, {{5, 9}}}},
      {TickBelow(1), {10, 5, 1, {{5, 10}}}},
      {TickBelow(-1), {10, 5, 1, {{5, 10}}}},
      {TickAbove(-1), {10, 5, 1, {{5, 10}}}},
      {TickAbove(0), {9, 5, 1, {{5, 10}}}},
      {Release(), {9, 5, 1, {{5, 10}}}},
      {TickBelow(5), {9, 5, 1, {{5, 10}}}}}},
    // With the anchor above the view each upward tick clears the view's two top rows.
    {"ExtendedAboveWithTheAnchorAboveTheView",
     EXTENDED,
     40,
     {0, 0, 0, {}},
     {{Press(5), {5, 5, 0, {{5, 5}}}},
      {Move(9), {9, 5, 0, {{5, 9}}}},
      {TickBelow(2), {10, 5, 1, {{5, 10}}}},
      {TickBelow(2), {11, 5, 2, {{5, 11}}}},
      {TickBelow(2), {12, 5, 3, {{5, 12}}}},
      {TickBelow(2), {13, 5, 4, {{5, 13}}}},
      {TickBelow(2), {14, 5, 5, {{5, 14}}}},
      {TickBelow(2), {15, 5, 6, {{5, 15}}}},
      {TickAbove(2), {14, 5, 6, {{5, 5}, {8, 15}}}},
      {TickAbove(2), {13, 5, 6, {{5, 5}, {8, 15}}}},
      {TickAbove(2), {12, 5, 6, {{5, 5}, {8, 15}}}},
      {TickAbove(2), {11, 5, 6, {{5, 5}, {8, 15}}}},
      {TickAbove(2), {10, 5, 6, {{5, 5}, {8, 15}}}},
      {TickAbove(2), {9, 5, 6, {{5, 5}, {8, 15}}}},
      {TickAbove(2), {8, 5, 6, {{5, 5}, {8, 15}}}},
      {TickAbove(2), {7, 5, 6, {{5, 5}, {8, 15}}}},
      {TickAbove(2), {6, 5, 6, {{5, 5}, {8, 15}}}},
      {TickAbove(2), {5, 5, 5, {{5, 5}, {8, 15}}}},
      {TickAbove(2), {4, 5, 4, {{4, 5}, {8, 15}}}}}},
    // With the anchor below the view each downward tick clears the view's two bottom rows,
    // the caret line among them once it reaches the bottom row.
    {"ExtendedBelowWithTheAnchorBelowTheView",
     EXTENDED,
     60,
     {0, 0, 25, {}},
     {{Press(5), {30, 30, 25, {{30, 30}}}},
      {Move(0), {25, 30, 25, {{25, 30}}}},
      {TickAbove(5), {24, 30, 24, {{24, 30}}}},
      {TickAbove(5), {23, 30, 23, {{23, 30}}}},
      {TickAbove(5), {22, 30, 22, {{22, 30}}}},
      {TickAbove(5), {21, 30, 21, {{21, 30}}}},
      {TickAbove(5), {20, 30, 20, {{20, 30}}}},
      {TickBelow(0), {21, 30, 20, {{20, 27}, {30, 30}}}},
      {TickBelow(3), {22, 30, 20, {{20, 27}, {30, 30}}}},
      {TickBelow(3), {23, 30, 20, {{20, 27}, {30, 30}}}},
      {TickBelow(3), {24, 30, 20, {{20, 27}, {30, 30}}}},
      {TickBelow(3), {25, 30, 20, {{20, 27}, {30, 30}}}},
      {TickBelow(3), {26, 30, 20, {{20, 27}, {30, 30}}}},
      {TickBelow(3), {27, 30, 20, {{20, 27}, {30, 30}}}},
      {TickBelow(3), {28, 30, 20, {{20, 27}, {30, 30}}}},
      {TickBelow(3), {29, 30, 20, {{20, 27}, {30, 30}}}},
      {TickBelow(3), {30, 30, 21, {{20, 27}, {30, 30}}}},
      {TickBelow(3), {31, 30, 22, {{20, 27}, {30, 31}}}}}},
    {"NoneTicksMoveTheSelectedLineButNotTheAnchor",
     NONE,
     40,
     {0, 0, 0, {}},
     {{Press(8), {8, 8, 0, {{8, 8}}}},
      {TickBelow(4), {9, 8, 0, {{9, 9}}}},
      {TickBelow(4), {10, 8, 1, {{10, 10}}}},
      {TickAbove(4), {9, 8, 1, {{9, 9}}}}}},
    {"SimpleTicksMoveOnlyTheCaret",
     SIMPLE,
     40,
     {0, 0, 0, {}},
     {{Press(8), {8, 0, 0, {{8, 8}}}},
      {TickBelow(4), {9, 0, 0, {{8, 8}}}},
      {TickBelow(4), {10, 0, 1, {{8, 8}}}},
      {TickAbove(0), {9, 0, 1, {{8, 8}}}}}},
    {"WholeListInView",
     EXTENDED,
     8,
     {0, 0, 0, {}},
     {{Press(5), {5, 5, 0, {{5, 5}}}},
      {TickBelow(4), {6, 5, 0, {{5, 6}}}},
      {TickBelow(4), {7, 5, 0, {{5, 7}}}},
      {TickBelow(4), {7, 5, 0, {{5, 7}}}},
      {TickAbove(4), {6, 5, 0, {{5, 7}}}}}},
    // With TopIndex free there is nothing to scroll to while the whole list is in view.
    {"WholeListInViewWithFreeTopIndex",
     EXTENDED,
     8,
     {0, 0, 0, {}},
     {{Press(5), {5, 5, 0, {{5, 5}}}}, {TickBelow(4), {5, 5, 0, {{5, 5}}}}, {TickAbove(4), {5, 5, 0, {{5, 5}}}}},
     LO_FREETOPINDEX},
    {"LongerListWithFreeTopIndex",
     EXTENDED,
     40,
     {0, 0, 0, {}},
     {{Press(8), {8, 8, 0, {{8, 8}}}}, {TickBelow(4), {9, 8, 0, {{8, 9}}}}, {TickBelow(4), {10, 8, 1, {{8, 10}}}}},
     LO_FREETOPINDEX},
    {"TicksPastLine65535",
     EXTENDED,
     70010,
     {0, 0, 69990, {}},
     {{Press(8), {69998, 69998, 69990, {{69998, 69998}}}},
      {TickBelow(4), {69999, 69998, 69990, {{69998, 69999}}}},
      {TickBelow(4), {70000, 69998, 69991, {{69998, 70000}}}},
      {TickBelow(4), {70001, 69998, 69992, {{69998, 70001}}}}}},
};

// A row added to the table becomes a test of its own. Googletest requires the name CaseNames gives
// it to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Modes, DragTimerTicks, testing::ValuesIn(TIMER_SCENARIOS), test_support::CaseNames{});

class DragTimer : public SelectionTest {};

TEST_F(DragTimer, EveryTickSetsTheVerticalThumbEvenWithThePointerInside) {
    const HCTL control = MakeList(EXTENDED, 40);
    Do(control, Press(8));
    // With 40 lines and 10 visible rows TopIndex ends at 30, so 77 can only be a thumb nobody has
    // set since.
    SetVerticalThumb(control, 77);
    Do(control, TickBelow(-1));
    EXPECT_EQ(VerticalThumb(control), 0);
    Do(control, TickBelow(1));
    Do(control, TickBelow(1));
    ASSERT_EQ(+Record(control).TopIndex, 1);
    EXPECT_EQ(VerticalThumb(control), 1);
}

// All 8 lines fit into the 10 rows, so with this option a tick has nothing to scroll and does not
// write the thumb at all. Without the option a tick writes it even when nothing moves.
TEST_F(DragTimer, WithFreeTopIndexAndTheWholeListInViewATickLeavesTheThumb) {
    const HCTL control = MakeList(EXTENDED, 8);
    Send(control, LM_SETOPTIONS, LO_FREETOPINDEX);
    Do(control, Press(2));
    SetVerticalThumb(control, 77);
    Do(control, TickBelow(1));
    EXPECT_EQ(VerticalThumb(control), 77);
}

TEST_F(DragTimer, CancelModeStopsItAndTheNextPressStartsItAgain) {
    const HCTL control = MakeList(EXTENDED, 40);
    Do(control, Press(2));
    Send(control, WM_CANCELMODE);
    EXPECT_EQ(+Record(control).TimerId, 1) << "the id is kept";
    Do(control, TickBelow(3));
    EXPECT_EQ(+Record(control).ListIndex, 2);
    Do(control, Press(4));
    Do(control, TickBelow(3));
    EXPECT_EQ(+Record(control).ListIndex, 5);
}

TEST_F(DragTimer, OnlyItsOwnTimerMovesTheCaret) {
    const HCTL control = MakeList(EXTENDED, 40);
    Do(control, Press(2));
    // The pointer has to be placed by hand, because Send delivers just the message. Were it inside
    // the window, the tick with the right id would move nothing either.
    platform::user::SetCursorPos(30, CONTROL_BOTTOM + 5);
    Send(control, WM_TIMER, 2);
    EXPECT_EQ(+Record(control).ListIndex, 2);
    Send(control, WM_TIMER, 1);
    EXPECT_EQ(+Record(control).ListIndex, 3);
}

// The control does not capture the mouse: only ticks move it beyond the window.
TEST_F(DragTimer, TicksArriveEveryFiftyMilliseconds) {
    const HCTL control = MakeList(EXTENDED, 40);
    Do(control, Press(2));
    platform::user::SetCursorPos(30, CONTROL_BOTTOM + 5);
    // One millisecond short of the period nothing has happened, and the next one brings the first
    // tick. The 100 milliseconds after that hold two periods, so a single advance of the clock
    // delivers two ticks and takes the caret from 3 to 5.
    platform::user::AdvanceClock(49);
    EXPECT_EQ(+Record(control).ListIndex, 2);
    platform::user::AdvanceClock(1);
    EXPECT_EQ(+Record(control).ListIndex, 3);
    platform::user::AdvanceClock(100);
    EXPECT_EQ(+Record(control).ListIndex, 5);
}

}  // namespace
}  // namespace selection_test
