/*
 * Checks how presses, moves and releases of the left button select lines in the three selection
 * modes, and how a pointer position becomes a line number. The scenario table plays whole clicks
 * and drags against one control and compares caret, anchor, first visible line and selection after
 * each action. The tests after it send raw messages to see when a press takes the focus, when it
 * starts the drag timer and what is left to default processing. The last group calls HitTestLine
 * directly, on whose answer of a line or -1 the handling of presses depends.
 */
#include <gtest/gtest.h>

#include "host/library_values.h"
#include "platform/common/user/user.h"
#include "selection/hit_test.h"
#include "selection/selection_fixture.h"
#include "support/case_names.h"

namespace selection_test {
namespace {

class MouseActions : public SelectionTest, public testing::WithParamInterface<Scenario> {};

// In Extended mode a Shift click selects from the anchor to the clicked line and then makes that
// line the anchor. After a press on 2, Shift on 8 selects 2 to 8; Shift on 5 then works from 8, so
// 5 to 8 remain and 2 to 4 are dropped. A drag keeps its anchor instead: pressed on 8 and moved to
// 4, it selects 4 to 8. A jump from there to 11 adds the lines up to 11 but leaves 4 to 7
// selected, because a single move does not clear the side it came from.
TEST_P(MouseActions, ClickAndDragByMode) {
    RunScenario(GetParam());
}

// Rows count from TopIndex: with TopIndex 5, row 2 shows line 7. State: caret, anchor, TopIndex, selected lines.
const Scenario MOUSE_SCENARIOS[] = {
    {"ExtendedShiftClickMakesTheClickedLineTheAnchor",
     EXTENDED,
     40,
     {0, 0, 0, {}},
     {{Press(2), {2, 2, 0, {{2, 2}}}},
      {Release(), {2, 2, 0, {{2, 2}}}},
      {Press(8, {VK_SHIFT}), {8, 8, 0, {{2, 8}}}},
      {Release(), {8, 8, 0, {{2, 8}}}},
      {Press(5, {VK_SHIFT}), {5, 5, 0, {{5, 8}}}},
      {Release(), {5, 5, 0, {{5, 8}}}},
      {Press(7, {VK_SHIFT, VK_CONTROL}), {7, 7, 0, {{5, 7}}}},
      {Release(), {7, 7, 0, {{5, 7}}}},
      {Press(9), {9, 9, 0, {{9, 9}}}}}},
    {"ExtendedCtrlClickAddsTheLine",
     EXTENDED,
     40,
     {0, 0, 0, {}},
     {{Press(1), {1, 1, 0, {{1, 1}}}},
      {Release(), {1, 1, 0, {{1, 1}}}},
      {Press(4, {VK_CONTROL}), {4, 4, 0, {{1, 1}, {4, 4}}}},
      {Release(), {4, 4, 0, {{1, 1}, {4, 4}}}},
      {Press(7, {VK_CONTROL}), {7, 7, 0, {{1, 1}, {4, 4}, {7, 7}}}},
      {Release(), {7, 7, 0, {{1, 1}, {4, 4}, {7, 7}}}},
      {Press(4, {VK_CONTROL}), {4, 4, 0, {{1, 1}, {4, 4}, {7, 7}}}}}},
    {"ExtendedClickOnAScrolledView",
     EXTENDED,
     40,
     {0, 0, 25, {{0, 3}}},
     {{Press(3), {28, 28, 25, {{28, 28}}}},
      {Release(), {28, 28, 25, {{28, 28}}}},
      {Press(0, {VK_SHIFT}), {25, 25, 25, {{25, 28}}}}}},
    {"ExtendedDragSweepsBetweenAnchorAndPointer",
     EXTENDED,
     40,
     {0, 0, 5, {}},
     {{Press(5), {10, 10, 5, {{10, 10}}}},
      {Move(9), {14, 10, 5, {{10, 14}}}},
      {Move(7), {12, 10, 5, {{10, 12}}}},
      {Move(5), {10, 10, 5, {{10, 10}}}},
      {Move(2), {7, 10, 5, {{7, 10}}}},
      {Move(4), {9, 10, 5, {{9, 10}}}},
      {Move(5), {10, 10, 5, {{10, 10}}}},
      {Release(), {10, 10, 5, {{10, 10}}}},
      {Move(8), {10, 10, 5, {{10, 10}}}}}},
    // Lines swept on one side of the anchor stay when the pointer jumps to the other.
    {"ExtendedDragAcrossTheAnchorInOneMove",
     EXTENDED,
     40,
     {0, 0, 3, {}},
     {{Press(5), {8, 8, 3, {{8, 8}}}},
      {Move(1), {4, 8, 3, {{4, 8}}}},
      {Move(8), {11, 8, 3, {{4, 11}}}},
      {Move(0), {3, 8, 3, {{3, 11}}}},
      {Move(6), {9, 8, 3, {{3, 11}}}}}},
    // The client area's top pixel row and bottom edge do not count, nor a move within the caret's row.
    {"MovesThatChangeNothing",
     EXTENDED,
     40,
     {0, 0, 0, {}},
     {{Press(3), {3, 3, 0, {{3, 3}}}},
      {MoveAt(0), {3, 3, 0, {{3, 3}}}},
      {MoveAt(3 * ROW_HEIGHT + 1), {3, 3, 0, {{3, 3}}}},
      {Move(6), {6, 3, 0, {{3, 6}}}},
      {MoveAt(158), {6, 3, 0, {{3, 6}}}},
      {MoveAt(157), {9, 3, 0, {{3, 9}}}},
      {MoveAt(1), {0, 3, 0, {{0, 9}}}}}},
    {"BelowTheLastLine",
     EXTENDED,
     5,
     {1, 1, 0, {{1, 1}}},
     {{Press(7), {1, 1, 0, {{1, 1}}}},
      {TickBelow(5), {1, 1, 0, {{1, 1}}}},
      {Press(2), {2, 2, 0, {{2, 2}}}},
      {Move(7), {2, 2, 0, {{2, 2}}}},
      {Move(4), {4, 2, 0, {{2, 4}}}}}},
    // In None mode the anchor follows clicks and drags but not keys.
    {"NoneClicksAndDrags",
     NONE,
     40,
     {0, 0, 0, {{0, 0}}},
     {{Press(3), {3, 3, 0, {{3, 3}}}},
      {Move(6), {6, 6, 0, {{6, 6}}}},
      {Move(2), {2, 2, 0, {{2, 2}}}},
      {Release(), {2, 2, 0, {{2, 2}}}},
      {Press(5, {VK_SHIFT}), {5, 5, 0, {{2, 5}}}},
      {Release(), {5, 5, 0, {{2, 5}}}},
      {Press(8, {VK_CONTROL}), {8, 8, 0, {{2, 5}, {8, 8}}}},
      {Release(), {8, 8, 0, {{2, 5}, {8, 8}}}},
      {Key(VK_DOWN), {9, 8, 0, {{2, 5}, {9, 9}}}},
      {Press(1, {VK_SHIFT}), {1, 1, 0, {{1, 8}}}},
      {Release(), {1, 1, 0, {{1, 8}}}},
      {Move(4), {1, 1, 0, {{1, 8}}}}}},
    {"SimpleClicksToggleAndDragsChangeNothing",
     SIMPLE,
     40,
     {0, 7, 0, {}},
     {{Press(3), {3, 7, 0, {{3, 3}}}},
      {Release(), {3, 7, 0, {{3, 3}}}},
      {Press(3), {3, 7, 0, {}}},
      {Release(), {3, 7, 0, {}}},
      {Press(5, {VK_SHIFT}), {5, 7, 0, {{5, 5}}}},
      {Move(8), {5, 7, 0, {{5, 5}}}},
      {Release(), {5, 7, 0, {{5, 5}}}},
      {Press(6, {VK_CONTROL}), {6, 7, 0, {{5, 6}}}}}},
    {"SimpleClicksAcrossABlockBoundary",
     SIMPLE,
     5010,
     {0, 0, 4995, {}},
     {{Press(4), {4999, 0, 4995, {{4999, 4999}}}},
      {Release(), {4999, 0, 4995, {{4999, 4999}}}},
      {Press(5), {5000, 0, 4995, {{4999, 5000}}}},
      {Release(), {5000, 0, 4995, {{4999, 5000}}}},
      {Press(4), {4999, 0, 4995, {{5000, 5000}}}}}},
    {"ExtendedShiftClickAcrossABlockBoundary",
     EXTENDED,
     5020,
     {0, 0, 4995, {}},
     {{Press(2), {4997, 4997, 4995, {{4997, 4997}}}},
      {Release(), {4997, 4997, 4995, {{4997, 4997}}}},
      {Press(8, {VK_SHIFT}), {5003, 5003, 4995, {{4997, 5003}}}},
      {Move(1), {4996, 5003, 4995, {{4996, 5003}}}},
      {Move(6), {5001, 5003, 4995, {{5001, 5003}}}}}},
    {"ExtendedDragPastLine65535",
     EXTENDED,
     70010,
     {0, 0, 69995, {}},
     {{Press(3), {69998, 69998, 69995, {{69998, 69998}}}},
      {Move(8), {70003, 69998, 69995, {{69998, 70003}}}},
      {Move(5), {70000, 69998, 69995, {{69998, 70000}}}},
      {Move(1), {69996, 69998, 69995, {{69996, 70000}}}},
      {Release(), {69996, 69998, 69995, {{69996, 70000}}}},
      {Press(9, {VK_CONTROL}), {70004, 70004, 69995, {{69996, 70000}, {70004, 70004}}}}}},
};

INSTANTIATE_TEST_SUITE_P(Modes, MouseActions, testing::ValuesIn(MOUSE_SCENARIOS), test_support::CaseNames{});

class Mouse : public SelectionTest {};

// Packs a fixed x of 20 into the low word and y into the high word, as mouse messages carry them.
// The cast to WORD keeps the bits of a negative y and stops its sign from spreading.
LPARAM At(INT16 y) {
    return static_cast<LPARAM>(MAKELONG(20, static_cast<WORD>(y)));
}

TEST_F(Mouse, APressBelowTheLastLineOnlyTakesTheFocus) {
    const HCTL control = MakeList(EXTENDED, 3);
    Place(control, {1, 1, 0, {{1, 1}}});
    // Row 6 lies below the three lines, so no line is hit: caret, anchor and selection stay, and
    // without a timer no drag can follow from this press.
    EXPECT_EQ(Send(control, WM_LBUTTONDOWN, MK_LBUTTON, At(6 * ROW_HEIGHT)), DefaultProcSpy::DEFAULT_ANSWER);
    EXPECT_EQ(platform::user::GetFocus(), Window(control));
    EXPECT_EQ(+Record(control).HasFocus, 1);
    EXPECT_EQ(+Record(control).TimerId, 0) << "no timer";
    EXPECT_EQ(Now(control), (State{1, 1, 0, {{1, 1}}}));
}

TEST_F(Mouse, APressOnALineStartsTheDragTimer) {
    const HCTL control = MakeList(EXTENDED, 3);
    Send(control, WM_LBUTTONDOWN, MK_LBUTTON, At(ROW_HEIGHT));
    EXPECT_EQ(+Record(control).TimerId, 1);
    EXPECT_EQ(+Record(control).HasFocus, 1);
}

TEST_F(Mouse, WithoutTheButtonInTheKeyStateAPressDoesNothing) {
    const HCTL control = MakeList(EXTENDED, 10);
    // The button is looked up in the message's key state, not taken for granted from
    // WM_LBUTTONDOWN. With MK_SHIFT alone the press is dropped before it even takes the focus,
    // unlike a press that merely misses the lines.
    Send(control, WM_LBUTTONDOWN, MK_SHIFT, At(3 * ROW_HEIGHT));
    EXPECT_EQ(+Record(control).HasFocus, 0);
    EXPECT_EQ(+Record(control).TimerId, 0);
    EXPECT_EQ(Now(control), (State{0, 0, 0, {}}));
}

TEST_F(Mouse, BeforeTheRowsAreLaidOutAPressOnlyTakesTheFocus) {
    const HCTL control = MakeList(EXTENDED, 10);
    // Focused already, so that no focus paint lays the rows out again.
    platform::user::SetFocus(Window(control));
    // A row height of 0 stands for rows not laid out yet, and no line can be worked out from it.
    // HasFocus is cleared by hand so that finding it at 1 afterwards proves the press itself set
    // it, although the window had the focus all along.
    Record(control).RowHeight = 0;
    Record(control).HasFocus = 0;
    Send(control, WM_LBUTTONDOWN, MK_LBUTTON, At(3 * ROW_HEIGHT));
    Send(control, WM_MOUSEMOVE, MK_LBUTTON, At(5 * ROW_HEIGHT));
    EXPECT_EQ(+Record(control).HasFocus, 1);
    EXPECT_EQ(+Record(control).TimerId, 0);
    EXPECT_EQ(Now(control), (State{0, 0, 0, {}}));
}

// A double click's second press is left to default processing, so it toggles nothing.
TEST_F(Mouse, ASimpleDoubleClickTogglesOnce) {
    const HCTL control = MakeList(SIMPLE, 10);
    Do(control, Press(3));
    Do(control, Release());
    // Forgets the calls made for the first click, so that the one counted below belongs to the
    // double click.
    spy_.calls.clear();
    EXPECT_EQ(Send(control, WM_LBUTTONDBLCLK, MK_LBUTTON, At(3 * ROW_HEIGHT + 8)), DefaultProcSpy::DEFAULT_ANSWER);
    EXPECT_EQ(spy_.calls.size(), 1u);
    EXPECT_EQ(Now(control), (State{3, 0, 0, {{3, 3}}}));
}

TEST_F(Mouse, AControlWithoutAStoreOnlyTakesTheFocus) {
    const HCTL control = Create(MODE_DESIGN);
    // With a usable row height in place, the missing store is the only thing left that keeps the
    // press from finding a line.
    Record(control).RowHeight = ROW_HEIGHT;
    // The press comes first, so the messages after it reach a control that has the focus but has
    // no drag under way. Each of them must still end in default processing.
    for (UINT message : {WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_TIMER, WM_LBUTTONUP, WM_CANCELMODE}) {
        EXPECT_EQ(Send(control, message, MK_LBUTTON, At(40)), DefaultProcSpy::DEFAULT_ANSWER) << message;
    }
    EXPECT_EQ(+Record(control).HasFocus, 1) << "a press takes the focus before it looks for a line";
    EXPECT_EQ(platform::user::GetFocus(), Window(control));
    EXPECT_EQ(+Record(control).TimerId, 0);
    EXPECT_EQ(+Record(control).ListIndex, 0);
}

class HitTest : public SelectionTest {};

TEST_F(HitTest, RowsCountFromTopIndexAndEndAtTheLastLine) {
    const HCTL control = MakeList(EXTENDED, 30);
    Record(control).TopIndex = 25;
    const HWND window = Window(control);
    const std::pair<INT16, LONG> cases[] = {
        {0, 25}, {15, 25}, {16, 26}, {4 * ROW_HEIGHT + 15, 29}, {5 * ROW_HEIGHT, -1}, {9 * ROW_HEIGHT, -1}};
    for (auto [y, line] : cases) EXPECT_EQ(HitTestLine(window, Record(control), POINT{3, y}), line) << y;
}

// The pointer's y is an unsigned 16-bit number: above the window it lies far below.
TEST_F(HitTest, YIsReadUnsigned) {
    const HCTL control = MakeList(EXTENDED, 5000);
    EXPECT_EQ(HitTestLine(Window(control), Record(control), POINT{0, -1}), 65535 / ROW_HEIGHT);
    EXPECT_EQ(HitTestLine(Window(control), Record(control), POINT{0, -16 * ROW_HEIGHT}),
              (65536 - 16 * ROW_HEIGHT) / ROW_HEIGHT);
}

TEST_F(HitTest, EmptyListOrNoRowHeightGivesNoLine) {
    const HCTL control = MakeList(EXTENDED, 0);
    EXPECT_EQ(HitTestLine(Window(control), Record(control), POINT{0, 1}), -1);
    // Now there are lines to hit, so the second -1 can only come from the row height of 0, which
    // must be caught before it is used as a divisor.
    AddLines(control, 3);
    Record(control).RowHeight = 0;
    EXPECT_EQ(HitTestLine(Window(control), Record(control), POINT{0, 1}), -1);
}

TEST_F(HitTest, MeasuresTheControlFontAsPaintingDoes) {
    const HCTL control = MakeList(EXTENDED, 3);
    // Wiped first, so that the height and width found below were measured by this very call and
    // are not left over from an earlier paint. The line it answers does not matter here.
    LastMetrics = TEXTMETRIC{};
    HitTestLine(Window(control), Record(control), POINT{0, 1});
    EXPECT_EQ(LastMetrics.tmHeight, ROW_HEIGHT);
    EXPECT_GT(LastMetrics.tmAveCharWidth, 0);
}

}  // namespace
}  // namespace selection_test
