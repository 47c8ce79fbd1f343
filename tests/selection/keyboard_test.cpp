/*
 * Checks what key presses do to the caret, the anchor, the first visible line and the selected
 * lines in the None, Simple and Extended modes. The scenario table feeds keys, with or without
 * held modifiers, to one control and compares its whole state after each of them, so a step starts
 * from what the step before it left. The separate tests look at effects outside that state, such
 * as the thumbs of both scroll bars and the events raised, and at special controls: one with a
 * single visible row and one without a store.
 */
#include <gtest/gtest.h>

#include <string>

#include "driver/far_bytes.h"
#include "host/exports.h"
#include "host/messages.h"
#include "host/model_tables.h"
#include "platform/common/user/user.h"
#include "selection/selection_fixture.h"
#include "support/case_names.h"

namespace selection_test {
namespace {

class CaretKeys : public SelectionTest, public testing::WithParamInterface<Scenario> {};

TEST_P(CaretKeys, MoveCaretAndSelectionByMode) {
    RunScenario(GetParam());
}

// State: caret, anchor, TopIndex, selected lines. 10 rows are visible, so a page is 9 lines.
const Scenario KEY_SCENARIOS[] = {
    {"NoneSelectionFollowsTheCaret",
     NONE,
     40,
     {0, 0, 0, {{0, 0}}},
     {{Key(VK_DOWN), {1, 0, 0, {{1, 1}}}},
      {Key(VK_NEXT), {10, 0, 1, {{10, 10}}}},
      {Key(VK_NEXT), {19, 0, 10, {{19, 19}}}},
      {Key(VK_END), {39, 0, 30, {{39, 39}}}},
      {Key(VK_DOWN), {39, 0, 30, {{39, 39}}}},
      {Key(VK_UP), {38, 0, 30, {{38, 38}}}},
      {Key(VK_PRIOR), {29, 0, 29, {{29, 29}}}},
      {Key(VK_HOME), {0, 0, 0, {{0, 0}}}},
      {Key(VK_UP), {0, 0, 0, {{0, 0}}}},
      {ShiftKey(VK_DOWN), {1, 0, 0, {{1, 1}}}},
      {CtrlKey(VK_NEXT), {39, 0, 30, {{39, 39}}}},
      {CtrlKey(VK_PRIOR), {0, 0, 0, {{0, 0}}}}}},
    {"NoneLeavesOtherSelectedLinesAndTheAnchor",
     NONE,
     40,
     {5, 3, 0, {{5, 5}, {20, 20}}},
     {{Key(VK_DOWN), {6, 3, 0, {{6, 6}, {20, 20}}}}, {Key(VK_PRIOR), {0, 3, 0, {{0, 0}, {20, 20}}}}}},
    {"SimpleKeysMoveOnlyTheCaret",
     SIMPLE,
     40,
     {0, 7, 0, {{3, 4}}},
     {{Key(VK_DOWN), {1, 7, 0, {{3, 4}}}},
      {Key(VK_SPACE), {1, 7, 0, {{1, 1}, {3, 4}}}},
      {Key(VK_NEXT), {10, 7, 1, {{1, 1}, {3, 4}}}},
      {Key(VK_SPACE), {10, 7, 1, {{1, 1}, {3, 4}, {10, 10}}}},
      {ShiftKey(VK_END), {39, 7, 30, {{1, 1}, {3, 4}, {10, 10}}}},
      {Key(VK_SPACE), {39, 7, 30, {{1, 1}, {3, 4}, {10, 10}, {39, 39}}}},
      {Key(VK_SPACE), {39, 7, 30, {{1, 1}, {3, 4}, {10, 10}}}},
      {CtrlKey(VK_PRIOR), {0, 7, 0, {{1, 1}, {3, 4}, {10, 10}}}},
      {Key(VK_UP), {0, 7, 0, {{1, 1}, {3, 4}, {10, 10}}}}}},
    {"SpaceOutsideSimpleChangesNothing", NONE, 40, {4, 2, 0, {{4, 4}}}, {{Key(VK_SPACE), {4, 2, 0, {{4, 4}}}}}},
    {"SpaceInExtendedChangesNothing", EXTENDED, 40, {4, 2, 0, {{2, 4}}}, {{Key(VK_SPACE), {4, 2, 0, {{2, 4}}}}}},
    {"ExtendedPlainKeysSelectTheCaretAloneAndAnchorIt",
     EXTENDED,
     40,
     {5, 5, 0, {{5, 5}, {12, 14}}},
     {{Key(VK_DOWN), {6, 6, 0, {{6, 6}}}},
      {Key(VK_END), {39, 39, 30, {{39, 39}}}},
      {Key(VK_HOME), {0, 0, 0, {{0, 0}}}},
      {Key(VK_UP), {0, 0, 0, {{0, 0}}}}}},
    {"ExtendedShiftArrowsExtendAndTrim",
     EXTENDED,
     40,
     {10, 10, 5, {{10, 10}}},
     {{ShiftKey(VK_DOWN), {11, 10, 5, {{10, 11}}}},
      {ShiftKey(VK_DOWN), {12, 10, 5, {{10, 12}}}},
      {ShiftKey(VK_UP), {11, 10, 5, {{10, 11}}}},
      {ShiftKey(VK_UP), {10, 10, 5, {{10, 10}}}},
      {ShiftKey(VK_UP), {9, 10, 5, {{9, 10}}}},
      {ShiftKey(VK_UP), {8, 10, 5, {{8, 10}}}},
      {ShiftKey(VK_DOWN), {9, 10, 5, {{9, 10}}}},
      {Key(VK_UP), {8, 8, 5, {{8, 8}}}}}},
    // The page ranges span VisibleRows + 1 lines around the new caret, not the lines passed over.
    {"ExtendedShiftPagesReachBeyondTheOldCaret",
     EXTENDED,
     60,
     {20, 20, 15, {{20, 20}}},
     {{ShiftKey(VK_NEXT), {29, 20, 20, {{19, 29}}}},
      {ShiftKey(VK_PRIOR), {20, 20, 20, {{19, 20}}}},
      {ShiftKey(VK_PRIOR), {11, 20, 11, {{11, 21}}}},
      {ShiftKey(VK_NEXT), {20, 20, 11, {{20, 21}}}}}},
    {"ExtendedCtrlShiftPagesJumpButWriteOnlyAPageAroundTheCaret",
     EXTENDED,
     60,
     {20, 20, 15, {{20, 20}}},
     {{Key(VK_NEXT, {VK_CONTROL, VK_SHIFT}), {59, 20, 50, {{20, 20}, {49, 59}}}},
      {Key(VK_PRIOR, {VK_CONTROL, VK_SHIFT}), {0, 20, 0, {{0, 10}, {20, 20}, {49, 59}}}}}},
    {"ExtendedShiftHomeAndEndAddOnlyTheNewCaret",
     EXTENDED,
     60,
     {20, 20, 15, {{20, 20}}},
     {{ShiftKey(VK_END), {59, 20, 50, {{20, 20}, {59, 59}}}},
      {ShiftKey(VK_HOME), {0, 20, 0, {{0, 0}, {20, 20}, {59, 59}}}}}},
    {"ExtendedShiftPageRangesAreCutToTheList",
     EXTENDED,
     60,
     {59, 59, 50, {{59, 59}}},
     {{ShiftKey(VK_PRIOR), {50, 59, 50, {{50, 59}}}},
      {Key(VK_HOME), {0, 0, 0, {{0, 0}}}},
      {ShiftKey(VK_DOWN), {1, 0, 0, {{0, 1}}}},
      {ShiftKey(VK_NEXT), {10, 0, 1, {{0, 10}}}},
      {ShiftKey(VK_PRIOR), {1, 0, 1, {{0, 1}}}},
      {ShiftKey(VK_PRIOR), {0, 0, 0, {{0, 0}}}}}},
    // A full block 0 and nothing beyond: the range past line 4999 pages in no block.
    {"ExtendedShiftPageAtTheEndOfAFullBlock",
     EXTENDED,
     5000,
     {4999, 4999, 4990, {{4999, 4999}}},
     {{ShiftKey(VK_PRIOR), {4990, 4999, 4990, {{4990, 4999}}}},
      {ShiftKey(VK_NEXT), {4999, 4999, 4990, {{4999, 4999}}}}}},
    {"ExtendedShiftAcrossABlockBoundary",
     EXTENDED,
     5020,
     {4998, 4998, 4990, {{4998, 4998}}},
     {{ShiftKey(VK_DOWN), {4999, 4998, 4990, {{4998, 4999}}}},
      {ShiftKey(VK_DOWN), {5000, 4998, 4991, {{4998, 5000}}}},
      {ShiftKey(VK_UP), {4999, 4998, 4991, {{4998, 4999}}}},
      {ShiftKey(VK_UP), {4998, 4998, 4991, {{4998, 4998}}}},
      {ShiftKey(VK_UP), {4997, 4998, 4991, {{4997, 4998}}}}}},
    {"ExtendedShiftUpFromTheFirstLineOfABlock",
     EXTENDED,
     5020,
     {5000, 4995, 4995, {{4995, 5000}}},
     {{ShiftKey(VK_UP), {4999, 4995, 4995, {{4995, 4999}}}}}},
    // Past 65535 a line number that lost its high bits would name another line.
    {"ExtendedShiftPastLine65535",
     EXTENDED,
     70010,
     {70000, 69995, 69995, {{69995, 70000}}},
     {{ShiftKey(VK_UP), {69999, 69995, 69995, {{69995, 69999}}}},
      {ShiftKey(VK_DOWN), {70000, 69995, 69995, {{69995, 70000}}}},
      {Key(VK_DOWN), {70001, 70001, 69995, {{70001, 70001}}}},
      {Key(VK_END), {70009, 70009, 70000, {{70009, 70009}}}}}},
    {"ExtendedShiftDownBelowTheAnchorPastLine65535",
     EXTENDED,
     70010,
     {70001, 70005, 69998, {{70001, 70005}}},
     {{ShiftKey(VK_DOWN), {70002, 70005, 69998, {{70002, 70005}}}}}},
    // With the button held (a key during a drag) the anchor stays and nothing is cleared first.
    {"ExtendedKeysDuringADrag",
     EXTENDED,
     40,
     {12, 12, 10, {{12, 12}}},
     {{Key(VK_DOWN, {VK_LBUTTON}), {13, 12, 10, {{12, 13}}}},
      {Key(VK_PRIOR, {VK_LBUTTON}), {4, 12, 4, {{4, 4}, {12, 13}}}}}},
    {"EmptyListNone",
     NONE,
     0,
     {0, 0, 0, {}},
     {{Key(VK_DOWN), {0, 0, 0, {}}},
      {Key(VK_END), {0, 0, 0, {}}},
      {Key(VK_UP), {0, 0, 0, {}}},
      {Key(VK_NEXT), {0, 0, 0, {}}}}},
    {"EmptyListSimple", SIMPLE, 0, {0, 0, 0, {}}, {{Key(VK_SPACE), {0, 0, 0, {}}}, {Key(VK_DOWN), {0, 0, 0, {}}}}},
    {"EmptyListExtended",
     EXTENDED,
     0,
     {0, 0, 0, {}},
     {{Key(VK_HOME), {0, 0, 0, {}}},
      {ShiftKey(VK_PRIOR), {0, 0, 0, {}}},
      {ShiftKey(VK_NEXT), {0, 0, 0, {}}},
      {ShiftKey(VK_DOWN), {0, 0, 0, {}}}}},
    // A caret the program left beyond the list is brought back to it.
    {"CaretBeyondTheListComesBack", NONE, 40, {100, 0, 95, {}}, {{Key(VK_UP), {39, 0, 39, {{39, 39}}}}}},
    {"SimpleSpaceAcrossABlockBoundary",
     SIMPLE,
     5010,
     {5002, 0, 4995, {}},
     {{Key(VK_SPACE), {5002, 0, 4995, {{5002, 5002}}}},
      {Key(VK_UP), {5001, 0, 4995, {{5002, 5002}}}},
      {Key(VK_UP), {5000, 0, 4995, {{5002, 5002}}}},
      {Key(VK_UP), {4999, 0, 4995, {{5002, 5002}}}},
      {Key(VK_SPACE), {4999, 0, 4995, {{4999, 4999}, {5002, 5002}}}},
      {Key(VK_SPACE), {4999, 0, 4995, {{5002, 5002}}}}}},
};

// One row can be run alone by filtering on Modes/CaretKeys.MoveCaretAndSelectionByMode/ followed
// by its generated name.
INSTANTIATE_TEST_SUITE_P(Modes, CaretKeys, testing::ValuesIn(KEY_SCENARIOS), test_support::CaseNames{});

class Keyboard : public SelectionTest {};

TEST_F(Keyboard, CaretKeysSetTheVerticalThumbFromTopIndex) {
    const HCTL control = MakeList(EXTENDED, 40);
    for (INT16 key : {VK_NEXT, VK_NEXT, VK_DOWN, VK_END, VK_UP, VK_PRIOR, VK_HOME}) {
        SetVerticalThumb(control, 77);
        Do(control, Key(key));
        EXPECT_EQ(VerticalThumb(control), +Record(control).TopIndex) << key;
    }
    Do(control, Key(VK_NEXT));
    Do(control, Key(VK_NEXT));
    ASSERT_EQ(+Record(control).TopIndex, 9);
    SetVerticalThumb(control, 77);
    Do(control, Key(VK_SPACE));
    Do(control, Key(VK_RIGHT));
    EXPECT_EQ(VerticalThumb(control), 77) << "only the caret keys set it";
}

// From 10000 lines on the range keeps its last maximum, 9999 - 10, and the thumb is proportional.
TEST_F(Keyboard, FromTenThousandLinesTheThumbIsProportional) {
    const HCTL control = MakeList(EXTENDED, 20000);
    // The thumb positions below are fractions of this maximum, so the test stops here if the range
    // is a different one.
    ASSERT_EQ(platform::user::GetScrollBarState(Window(control), SB_VERT).maxPos, 9989);
    Do(control, Key(VK_END));
    EXPECT_EQ(VerticalThumb(control), 9989);
    // The greatest TopIndex is 20000 - 10 = 19990, which End maps to the full 9989. TopIndex 9995
    // is half of that, and half of 9989 is 4994.5, cut to 4994. Down moves the caret to 9996,
    // which is still in view, so TopIndex stays 9995 and the key does no more than bring the thumb
    // up to date.
    Place(control, {9995, 9995, 9995, {}});
    Do(control, Key(VK_DOWN));
    EXPECT_EQ(VerticalThumb(control), 4994);
    Do(control, Key(VK_HOME));
    EXPECT_EQ(VerticalThumb(control), 0);
}

TEST_F(Keyboard, LeftAndRightScrollTenColumnsAndLeaveTheSelection) {
    const HCTL control = CreateRun();
    Record(control).MultiSelect = EXTENDED;
    // Writing the field does not tell the control anything; the HM_SETPROPERTY message that
    // follows announces the change, as a host would.
    Record(control).HScroll = 1;
    Send(control, HM_SETPROPERTY, PROPERTY_HSCROLL);
    AddLines(control, 20);
    // One line of 80 wide characters gives the list something to scroll sideways to; the thumb
    // could not reach column 20 if all the text fitted.
    const driver::FarBytes wide(std::string(80, 'w'));
    ASSERT_EQ(ADDLINE(Window(control), wide.Address()), 0);
    Send(control, WM_PAINT);
    Place(control, {3, 3, 0, {{3, 3}}});
    // Setting up may have raised events of its own, and the count at the end must cover the five
    // keys alone.
    host_.ClearEvents();

    // The last Left finds the view at column 0 already. The position stays 0 and does not go
    // negative, yet the key still raises its event, which is why as many events as steps are
    // expected.
    const std::pair<INT16, INT16> steps[] = {{VK_RIGHT, 10}, {VK_RIGHT, 20}, {VK_LEFT, 10}, {VK_LEFT, 0}, {VK_LEFT, 0}};
    for (auto [key, columns] : steps) {
        Do(control, Key(key));
        EXPECT_EQ(platform::user::GetScrollBarState(Window(control), SB_HORZ).pos, columns) << key;
        EXPECT_EQ(Now(control), (State{3, 3, 0, {{3, 3}}}));
    }
    ASSERT_EQ(host_.FiredEvents().size(), std::size(steps));
    for (const platform::host::RaisedEvent& event : host_.FiredEvents()) EXPECT_EQ(event.event, EVENT_HSCROLL);
}

TEST_F(Keyboard, WithOneVisibleRowAPageIsNoLine) {
    const HCTL control = CreateRun();
    AddLines(control, 20);
    // Leaves room for one row. The paint that follows lays the rows out for the new height, and
    // the assertion after it makes sure that VisibleRows really is 1 before the keys rely on it.
    SetWindowPos(Window(control), 0, 0, 0, 200, ROW_HEIGHT + 4, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Send(control, WM_PAINT);
    ASSERT_EQ(+Record(control).VisibleRows, 1);
    Place(control, {7, 7, 7, {}});
    Do(control, Key(VK_NEXT));
    EXPECT_EQ(Now(control), (State{7, 7, 7, {{7, 7}}}));
    Do(control, Key(VK_PRIOR));
    EXPECT_EQ(Now(control), (State{7, 7, 7, {{7, 7}}}));
    Do(control, Key(VK_DOWN));
    EXPECT_EQ(Now(control), (State{8, 7, 8, {{8, 8}}}));
}

// That they still reach default processing: tests/host/control_procedure_test.cpp.
TEST_F(Keyboard, OtherKeysChangeNothing) {
    const HCTL control = MakeList(EXTENDED, 40);
    // Caret, anchor and TopIndex all differ and several lines are selected, so moving the caret,
    // resetting the anchor, scrolling or reducing the selection would each show up.
    Place(control, {5, 3, 2, {{3, 5}}});
    // The codes from VK_SPACE, 32, to VK_DOWN, 40, hold the keys handled here, so 31 and 41 are
    // the neighbours just outside and catch a range check that is off by one. Shift alone is a key
    // press too and must not start extending anything.
    for (INT16 key : {INT16{VK_RETURN}, INT16{31}, INT16{41}, INT16{VK_SHIFT}, INT16{0x41}}) {
        Do(control, Key(key));
        EXPECT_EQ(Now(control), (State{5, 3, 2, {{3, 5}}})) << key;
    }
}

// Without a store there are no lines to move over: only default processing.
TEST_F(Keyboard, AControlWithoutAStoreOnlyPassesKeysOn) {
    const HCTL control = Create(MODE_DESIGN);
    // Simple is the mode in which Space toggles the caret line, so here the key would reach for a
    // line if the missing store did not stop it first.
    Record(control).MultiSelect = SIMPLE;
    for (WPARAM key : {WPARAM{VK_SPACE}, WPARAM{VK_DOWN}, WPARAM{VK_END}, WPARAM{VK_NEXT}}) {
        EXPECT_EQ(Send(control, WM_KEYDOWN, key), DefaultProcSpy::DEFAULT_ANSWER) << key;
        EXPECT_EQ(+Record(control).ListIndex, 0);
        EXPECT_EQ(+Record(control).TopIndex, 0);
    }
}

}  // namespace
}  // namespace selection_test
