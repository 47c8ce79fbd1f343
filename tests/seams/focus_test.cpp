// Moving the keyboard focus and the messages that tell of it.
#include "seams/recording_window.h"

namespace user_test {
namespace {

using FocusTest = RecordingWindowTest;

// Each message names the other window in wParam: the kill tells who gains the focus, the set who
// lost it. The first set carries 0 because no window had the focus before.
TEST_F(FocusTest, SetFocusTellsTheOldWindowThenTheNewAndAnswersThePrevious) {
    const HWND form = Create(0, 0, 0, 100, 100);
    const HWND first = Create(WS_CHILD, 0, 0, 10, 10, form);
    const HWND second = Create(WS_CHILD, 20, 0, 10, 10, form);
    user::SetFocus(0);  // Windows gives a top-level window it shows the focus
    Forget();
    EXPECT_EQ(user::SetFocus(first), 0);
    EXPECT_EQ(user::SetFocus(second), first);
    EXPECT_EQ(user::GetFocus(), second);
    EXPECT_EQ(log, (std::vector<Message>{
                       {first, WM_SETFOCUS, 0, 0}, {first, WM_KILLFOCUS, second, 0}, {second, WM_SETFOCUS, first, 0}}));
}

TEST_F(FocusTest, FocusAgainOnTheSameWindowSendsNothing) {
    const HWND window = Create(0, 0, 0, 10, 10);
    user::SetFocus(window);
    Forget();
    EXPECT_EQ(user::SetFocus(window), window);
    EXPECT_TRUE(log.empty());
}

// With no window to gain the focus, the kill carries 0 and no WM_SETFOCUS follows.
TEST_F(FocusTest, FocusToNoWindowOnlyKillsIt) {
    const HWND window = Create(0, 0, 0, 10, 10);
    user::SetFocus(window);
    Forget();
    EXPECT_EQ(user::SetFocus(0), window);
    EXPECT_EQ(user::GetFocus(), 0);
    EXPECT_EQ(log, (std::vector<Message>{{window, WM_KILLFOCUS, 0, 0}}));
}

// The 0 answered here means refusal, although another window holds the focus. GetFocus tells this
// apart from having had no previous focus.
TEST_F(FocusTest, FocusToAStaleHandleIsRefusedAndChangesNothing) {
    const HWND window = Create(0, 0, 0, 10, 10);
    const HWND gone = Create(0, 0, 0, 10, 10);
    user::DestroyWindow(gone);
    user::SetFocus(window);
    Forget();
    EXPECT_EQ(user::SetFocus(gone), 0);
    EXPECT_EQ(user::GetFocus(), window);
    EXPECT_TRUE(log.empty());
}

// The focus is on the child while the parent is destroyed. The child must hear of the loss before
// the first WM_DESTROY, while its window still exists to handle it.
TEST_F(FocusTest, DestroyingTheFocusWindowKillsItsFocusFirst) {
    const HWND parent = Create(0, 0, 0, 100, 100);
    const HWND child = Create(WS_CHILD, 0, 0, 10, 10, parent);
    user::SetFocus(child);
    Forget();
    user::DestroyWindow(parent);
    EXPECT_EQ(user::GetFocus(), 0);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], (Message{child, WM_KILLFOCUS, 0, 0}));
    EXPECT_EQ(log[1].message, WM_DESTROY);
}

}  // namespace
}  // namespace user_test
