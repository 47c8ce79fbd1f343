// Mouse messages to the window under the pointer, in client coordinates.
#include "seams/per_platform.h"
#include "seams/recording_window.h"
#include "support/case_names.h"

namespace user_test {
namespace {

using test_support::PrintTo;

using MouseDeliveryTest = RecordingWindowTest;

// Packs a client position as mouse messages carry it, x in the low word and y in the high word.
// Going through WORD keeps a negative coordinate to its own 16 bits.
LPARAM ClientPoint(int x, int y) {
    return static_cast<LPARAM>(MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y)));
}

TEST_F(MouseDeliveryTest, PressMoveReleaseReachTheDeepestWindowInItsClientCoordinates) {
    const HWND parent = Create(WS_BORDER, 100, 100, 300, 200);
    const HWND child = Create(WS_CHILD | WS_BORDER | WS_VSCROLL, 50, 40, 100, 80, parent);
    Forget();
    // The child's client area starts at 100 + 1 + 50 + 1 across and 100 + 1 + 40 + 1 down.
    user::MouseButtonDown(160, 150);
    // The client area starts at (152, 142), so (165, 151) on the screen becomes (13, 9). The
    // button is still down, hence MK_LBUTTON in this message; the release and the move after it no
    // longer carry it.
    user::MouseMove(165, 151);
    user::MouseButtonUp(165, 151);
    user::MouseMove(166, 152);
    EXPECT_EQ(log, (std::vector<Message>{{child, WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(8, 8)},
                                         {child, WM_MOUSEMOVE, MK_LBUTTON, ClientPoint(13, 9)},
                                         {child, WM_LBUTTONUP, 0, ClientPoint(13, 9)},
                                         {child, WM_MOUSEMOVE, 0, ClientPoint(14, 10)}}));
}

TEST_F(MouseDeliveryTest, KeyStateWordCarriesShiftAndControl) {
    const HWND window = Create(0, 0, 0, 100, 100);
    Forget();
    user::SetKeyState(VK_SHIFT, true);
    user::SetKeyState(VK_CONTROL, true);
    user::MouseButtonDown(5, 5);
    // Reading with at() makes the test fail with an exception if no message arrived, where a plain
    // index would read past the end of an empty log.
    EXPECT_EQ(log.at(0), (Message{window, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT | MK_CONTROL, ClientPoint(5, 5)}));
}

TEST_F(MouseDeliveryTest, OnlyThePointersWindowHearsAndOnlyOverItsClientArea) {
    const HWND parent = Create(0, 0, 0, 100, 100);
    // The child is placed to reach from 60 to 120 across, while its parent ends at 100, so part of
    // it lies outside the parent. The point (61, 5) is above the child's top edge at 10 and
    // belongs to the parent alone.
    const HWND child = Create(WS_CHILD | WS_BORDER | WS_VSCROLL, 60, 10, 60, 60, parent);
    Forget();
    user::MouseMove(110, 20);  // over the part of the child outside its parent: nowhere
    user::MouseMove(61, 5);    // over the parent only
    user::MouseMove(60, 20);   // on the child's border
    user::MouseMove(105, 20);  // on the child's scroll bar
    user::MouseMove(200, 20);  // over no window
    // The move over the child's border is not passed on to the parent instead. Only the one over
    // the parent's own client area is heard.
    EXPECT_EQ(log, (std::vector<Message>{{parent, WM_MOUSEMOVE, 0, ClientPoint(61, 5)}}));
    EXPECT_TRUE(Received(child, WM_MOUSEMOVE).empty());
}

// The reference platform's bars answer the pointer themselves; a real bar
// follows real input only, in a loop of its own, so a press there from the
// driver reaches no one on Win32.
TEST_F(MouseDeliveryTest, APressOnAScrollBarScrollsOnTheReferencePlatformOnly) {
    const HWND window = Create(WS_BORDER | WS_VSCROLL, 0, 0, 100, 100);
    Forget();
    user::MouseButtonDown(90, 90);  // on the down arrow
    user::MouseButtonUp(90, 90);
    // On the reference platform the press sends SB_LINEDOWN and the release SB_ENDSCROLL, and no
    // button message is heard. The empty list is the answer for Win32.
    const seams::PerPlatform<std::vector<Message>> heard{
        {{window, WM_VSCROLL, SB_LINEDOWN, 0}, {window, WM_VSCROLL, SB_ENDSCROLL, 0}}, {}};
    EXPECT_EQ(log, heard.Here());
}

TEST_F(MouseDeliveryTest, LaterSiblingIsOnTop) {
    const HWND parent = Create(0, 0, 0, 100, 100);
    Create(WS_CHILD, 10, 10, 50, 50, parent);
    // The two siblings overlap from 30 to 60 in both directions. The pointer at (40, 40) is over
    // both, and the one created later hears it, at (10, 10) from its own corner.
    const HWND above = Create(WS_CHILD, 30, 30, 50, 50, parent);
    Forget();
    user::MouseMove(40, 40);
    EXPECT_EQ(log, (std::vector<Message>{{above, WM_MOUSEMOVE, 0, ClientPoint(10, 10)}}));
}

// The second press of a pair: the window's class, the time since the first click, the distance
// from its place, and the message expected for it.
struct SecondClick {
    const char* name;
    const char* className;
    DWORD delay;
    INT16 dx;
    INT16 dy;
    UINT expected;
};

class DoubleClickTest : public RecordingWindowTest, public testing::WithParamInterface<SecondClick> {};

TEST_P(DoubleClickTest, SecondPressArrivesAsDoubleClickOnlyWhenSoonNearAndAsked) {
    const SecondClick c = GetParam();
    const HWND window = Create(0, 0, 0, 100, 100, 0, c.className);
    user::MouseButtonDown(50, 50);
    user::MouseButtonUp(50, 50);
    user::AdvanceClock(c.delay);
    // The first click is dropped from the log, so the one message left must be the second press.
    Forget();
    user::MouseButtonDown(static_cast<INT16>(50 + c.dx), static_cast<INT16>(50 + c.dy));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].window, window);
    EXPECT_EQ(log[0].message, c.expected);
}

// The limits themselves are tested: 500 on the clock still counts and 501 does not, a distance of
// 2 counts and 3 does not. Each of the last three rows breaks one condition only and so arrives as
// a plain press.
INSTANTIATE_TEST_SUITE_P(Clicks, DoubleClickTest,
                         testing::Values(SecondClick{"SoonAndNear", DOUBLE_CLICK_CLASS, 500, 2, -2, WM_LBUTTONDBLCLK},
                                         SecondClick{"TooLate", DOUBLE_CLICK_CLASS, 501, 0, 0, WM_LBUTTONDOWN},
                                         SecondClick{"TooFar", DOUBLE_CLICK_CLASS, 100, 3, 0, WM_LBUTTONDOWN},
                                         SecondClick{"ClassDoesNotAsk", PLAIN_CLASS, 100, 0, 0, WM_LBUTTONDOWN}),
                         test_support::CaseNames{});

TEST_F(MouseDeliveryTest, ThirdPressStartsOver) {
    Create(0, 0, 0, 100, 100, 0, DOUBLE_CLICK_CLASS);
    // The clock does not move between the presses. They arrive as down, double click, down: the
    // third does not pair with the second, which gives two plain presses and one double click.
    for (int i = 0; i < 3; ++i) {
        user::MouseButtonDown(5, 5);
        user::MouseButtonUp(5, 5);
    }
    EXPECT_EQ(Received(WM_LBUTTONDOWN).size(), 2u);
    EXPECT_EQ(Received(WM_LBUTTONDBLCLK).size(), 1u);
}

TEST_F(MouseDeliveryTest, PressesOnDifferentWindowsMakeNoDoubleClick) {
    const HWND parent = Create(0, 0, 0, 100, 100, 0, DOUBLE_CLICK_CLASS);
    Create(WS_CHILD, 10, 10, 10, 10, parent, DOUBLE_CLICK_CLASS);
    user::MouseButtonDown(9, 9);
    // The child begins at (10, 10), so this press lands on its first pixel, one step from the
    // press on the parent. Time and distance would allow a double click; only the change of window
    // prevents it.
    user::MouseButtonDown(10, 10);
    EXPECT_EQ(Received(WM_LBUTTONDOWN).size(), 2u);
}

}  // namespace
}  // namespace user_test
