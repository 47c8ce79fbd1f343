// The driver's input: modifiers held for one action and let go after it,
// the left button kept as it was, and the key-state word and cursor that a
// mouse message sent straight to a window carries.
#include "driver/input.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "driver/list_reading.h"
#include "platform/common/user/user.h"
#include "support/case_names.h"
#include "support/klova_control_fixture.h"

namespace {

using test_support::PrintTo;

namespace user = platform::user;

// One mouse message, the state before it and the state expected after. buttonBefore is set as
// lasting key state, while held applies to this one action.
struct MouseCase {
    const char* name;
    UINT message;
    driver::Modifiers held;
    bool buttonBefore;
    WPARAM keys;       // what the message carries
    bool buttonAfter;  // the left button once it is sent
};

class SendingMouseMessages : public KlovaControlTest, public testing::WithParamInterface<MouseCase> {};

// Sends one message at client point (20, 30), then checks the message as it was received, the
// cursor, and the key state left behind.
TEST_P(SendingMouseMessages, CarryTheKeysHeldAndLeaveOnlyTheButtonAsTheMessageSetsIt) {
    const HCTL control = CreateRun();
    user::SetKeyState(VK_LBUTTON, GetParam().buttonBefore);
    DefaultProcSpy spy(host_, DefaultProcSpy::Answers::Host);
    driver::SendMouse(Window(control), GetParam().message, POINT{20, 30}, GetParam().held);

    // Searches by message number, as other messages may have been recorded as well.
    const auto sent = std::find_if(spy.calls.begin(), spy.calls.end(),
                                   [](const DefaultProcSpy::Call& call) { return call.message == GetParam().message; });
    // Has to be an ASSERT: the lines below dereference the iterator.
    ASSERT_NE(sent, spy.calls.end());
    EXPECT_EQ(sent->wParam, GetParam().keys);
    // Client coordinates, x in the low word and y in the high word: 0x001E0014.
    EXPECT_EQ(sent->lParam, MAKELONG(20, 30));
    POINT cursor;
    user::GetCursorPos(&cursor);
    // The cursor is kept in screen coordinates, so the client point is converted before the two
    // are compared.
    POINT expected{20, 30};
    user::ClientToScreen(Window(control), &expected);
    EXPECT_EQ(cursor.x, expected.x);
    EXPECT_EQ(cursor.y, expected.y);
    // GetKeyState is negative while a key is down.
    EXPECT_EQ(user::GetKeyState(VK_LBUTTON) < 0, GetParam().buttonAfter);
    EXPECT_GE(user::GetKeyState(VK_SHIFT), 0);
    EXPECT_GE(user::GetKeyState(VK_CONTROL), 0);
}

// Both moves carry MK_LBUTTON, but the button stays down only where it was down before; held for
// the move alone, it is up again afterwards. A release carries no MK_LBUTTON, though the button
// was down until then.
INSTANTIATE_TEST_SUITE_P(
    Messages, SendingMouseMessages,
    testing::Values(MouseCase{"Press", WM_LBUTTONDOWN, {}, false, MK_LBUTTON, true},
                    MouseCase{"ShiftPress", WM_LBUTTONDOWN, {.shift = true}, false, MK_LBUTTON | MK_SHIFT, true},
                    MouseCase{"DoubleClick", WM_LBUTTONDBLCLK, {.ctrl = true}, false, MK_LBUTTON | MK_CONTROL, true},
                    MouseCase{"MoveWithTheButtonDown", WM_MOUSEMOVE, {}, true, MK_LBUTTON, true},
                    MouseCase{"MoveHoldingTheButtonForIt", WM_MOUSEMOVE, {.button = true}, false, MK_LBUTTON, false},
                    MouseCase{"Release", WM_LBUTTONUP, {.shift = true}, true, MK_SHIFT, false}),
    test_support::CaseNames{});

class PressingKeys : public KlovaControlTest {};

TEST_F(PressingKeys, HoldTheModifiersForTheKeyOnly) {
    const HCTL control = CreateRun();
    for (const char* text : {"a", "b", "c", "d"}) ASSERT_EQ(klova_.AddLine(Window(control), text), 0);
    Record(control).MultiSelect = 2;
    driver::PressKey(Window(control), VK_DOWN);
    driver::PressKey(Window(control), VK_DOWN, {.shift = true});
    EXPECT_EQ(driver::FormatRanges(driver::SelectedRanges(control)), "1-2");
    EXPECT_GE(user::GetKeyState(VK_SHIFT), 0);
    driver::PressKey(Window(control), VK_DOWN);
    EXPECT_EQ(driver::FormatRanges(driver::SelectedRanges(control)), "3");
}

// Checks both directions: a button already down survives a key pressed with Ctrl, and a button
// held only for the key is up afterwards.
TEST_F(PressingKeys, LeaveTheButtonAsItWas) {
    const HCTL control = CreateRun();
    user::SetKeyState(VK_LBUTTON, true);
    driver::PressKey(Window(control), VK_DOWN, {.ctrl = true});
    EXPECT_LT(user::GetKeyState(VK_LBUTTON), 0);
    user::SetKeyState(VK_LBUTTON, false);
    driver::PressKey(Window(control), VK_DOWN, {.button = true});
    EXPECT_GE(user::GetKeyState(VK_LBUTTON), 0);
}

// A row height of 0 stands for a control that has not been laid out yet.
struct RowCase {
    const char* name;
    LONG listStyle;
    WORD rowHeight;
    int row;
    INT16 y;
};

// Needs no window or control fixture, since RowMiddle works from a record filled in by hand.
class RowMiddles : public testing::TestWithParam<RowCase> {};

TEST_P(RowMiddles, LieHalfARowBelowTheRowsTop) {
    ControlRecord record{};
    record.ListStyle = static_cast<BYTE>(GetParam().listStyle);
    record.RowHeight = GetParam().rowHeight;
    const POINT point = driver::RowMiddle(record, GetParam().row);
    EXPECT_EQ(point.x, 8);
    EXPECT_EQ(point.y, GetParam().y);
}

// Laid out, row 3 of height 20 gives 3 * 20 + 10 = 70. With height 0 the expected 40 is what a
// height of 16 would give, 2 * 16 + 8. With list style 1 the result lies one pixel lower: 18 / 2 +
// 1 = 10.
INSTANTIATE_TEST_SUITE_P(Rows, RowMiddles,
                         testing::Values(RowCase{"BeforeAnyPaint", 0, 0, 2, 40}, RowCase{"LaidOut", 0, 20, 3, 70},
                                         RowCase{"ThreeD", 1, 18, 0, 10}),
                         test_support::CaseNames{});

}  // namespace
