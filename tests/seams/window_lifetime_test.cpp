// Creating and destroying windows, messages to them, and stale handles.
#include "seams/per_platform.h"
#include "seams/recording_window.h"

namespace user_test {
namespace {

using WindowLifetimeTest = RecordingWindowTest;

// The rectangles are settled before the first message goes out, so a procedure can measure its
// client area during WM_CREATE. The 200 by 100 window loses 2 pixels each way to its border and 17
// more of its width to the scroll bar: 200 - 2 - 17 = 181, and 100 - 2 = 98.
TEST_F(WindowLifetimeTest, CreationSendsCreateThenSizeBeforeReturning) {
    const HWND parent = Create(0, 0, 0, 300, 300);
    // Drops what the parent's own creation logged, so that the comparison below sees just the
    // child's two messages.
    Forget();
    onMessage = [](const Message& m) -> LRESULT {
        if (m.message == WM_CREATE) {
            RECT rect;
            user::GetClientRect(m.window, &rect);
            EXPECT_EQ(rect.right, 181) << "the rectangles are in place when WM_CREATE arrives";
        }
        return 0;
    };
    const HWND window = Create(WS_CHILD | WS_BORDER | WS_VSCROLL, 0, 0, 200, 100, parent);
    EXPECT_EQ(log, (std::vector<Message>{{window, WM_CREATE, 0, 0},
                                         {window, WM_SIZE, 0, static_cast<LPARAM>(MAKELONG(181, 98))}}));
}

// Windows activates a top-level window it shows, which takes the focus.
TEST_F(WindowLifetimeTest, ATopLevelWindowHearsOfTheFocusAtItsCreationOnWin32Only) {
    const HWND window = Create(0, 0, 0, 200, 100);
    // The lists differ only in the trailing WM_SETFOCUS of the second, which is the Win32 one;
    // Here picks the list for the platform the test runs on.
    const seams::PerPlatform<std::vector<Message>> created{
        {{window, WM_CREATE, 0, 0}, {window, WM_SIZE, 0, static_cast<LPARAM>(MAKELONG(200, 100))}},
        {{window, WM_CREATE, 0, 0},
         {window, WM_SIZE, 0, static_cast<LPARAM>(MAKELONG(200, 100))},
         {window, WM_SETFOCUS, 0, 0}}};
    EXPECT_EQ(log, created.Here());
}

TEST_F(WindowLifetimeTest, CreateAnsweredMinusOneLeavesNoWindow) {
    // CreateWindow answers 0 here, so the handle can only be learned inside the procedure while
    // WM_CREATE is being handled.
    HWND created = 0;
    onMessage = [&](const Message& m) -> LRESULT {
        created = m.window;
        return m.message == WM_CREATE ? -1 : 0;
    };
    EXPECT_EQ(user::CreateWindow(PLAIN_CLASS, 0, 0, 0, 10, 10, 0), 0);
    EXPECT_FALSE(user::IsWindow(created));
    EXPECT_TRUE(Received(WM_DESTROY).empty());
}

TEST_F(WindowLifetimeTest, CreationFailsForUnknownClassOrParent) {
    EXPECT_EQ(user::CreateWindow("NoSuchClass", 0, 0, 0, 10, 10, 0), 0);
    // The class is known this time, so the parent handle, which names no window, is what makes the
    // call fail. The log stays empty because both failures come before WM_CREATE is sent.
    EXPECT_EQ(user::CreateWindow(PLAIN_CLASS, WS_CHILD, 0, 0, 10, 10, 0x7777), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(WindowLifetimeTest, ClassNamesAreRegisteredOnceWhateverTheirCase) {
    // The name is already taken in some spelling, so the upper-case one is refused as a duplicate
    // while the lower-case one below still finds the class.
    EXPECT_FALSE(user::RegisterClass({"RECORDER", 0, [](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return 0; }}));
    EXPECT_NE(user::CreateWindow("recorder", 0, 0, 0, 10, 10, 0), 0);
}

TEST_F(WindowLifetimeTest, SendMessageCallsTheProcedureAndAnswersItsResult) {
    const HWND window = Create(0, 0, 0, 10, 10);
    onMessage = [](const Message& m) -> LRESULT { return m.message == WM_USER ? m.wParam + m.lParam : 0; };
    EXPECT_EQ(user::SendMessage(window, WM_USER, 40, 2), 42);
    EXPECT_EQ(log.back(), (Message{window, WM_USER, 40, 2}));
}

TEST_F(WindowLifetimeTest, DestroySendsDestroyToTheWindowThenItsChildrenAndTakesThemAway) {
    const HWND parent = Create(0, 0, 0, 100, 100);
    const HWND child = Create(WS_CHILD, 0, 0, 50, 50, parent);
    const HWND grandchild = Create(WS_CHILD, 0, 0, 20, 20, child);
    Forget();
    EXPECT_TRUE(user::DestroyWindow(parent));
    const std::vector<Message> destroyed = Received(WM_DESTROY);
    ASSERT_EQ(destroyed.size(), 3u);
    EXPECT_EQ(destroyed[0].window, parent);
    EXPECT_EQ(destroyed[1].window, child);
    EXPECT_EQ(destroyed[2].window, grandchild);
    for (const HWND gone : {parent, child, grandchild}) EXPECT_FALSE(user::IsWindow(gone));
    // The handle died with the first call, so a second destruction is refused, not repeated.
    EXPECT_FALSE(user::DestroyWindow(parent));
}

TEST_F(WindowLifetimeTest, StaleAndForeignHandlesAreAnsweredWithoutBeingFollowed) {
    const HWND window = Create(WS_VSCROLL | WS_BORDER, 0, 0, 100, 100);
    ASSERT_TRUE(user::DestroyWindow(window));
    const HWND later = Create(WS_VSCROLL | WS_BORDER, 0, 0, 100, 100);
    EXPECT_NE(later, window) << "a handle is never given out twice";
    Forget();
    for (const HWND bad : {window, HWND{0}, HWND{1}, HWND{0xFFFF}}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(user::SendMessage(bad, WM_USER, 1, 2), 0);
        EXPECT_FALSE(user::IsWindow(bad));
        EXPECT_EQ(user::GetParent(bad), 0);
        // Starts from non-zero corners, so that zeros afterwards prove the call wrote an empty
        // rectangle and did not just leave the caller's values.
        RECT rect{1, 2, 3, 4};
        user::GetClientRect(bad, &rect);
        EXPECT_EQ(CornersOf(rect), (Corners{0, 0, 0, 0}));
        user::GetWindowRect(bad, &rect);
        EXPECT_EQ(CornersOf(rect), (Corners{0, 0, 0, 0}));
        EXPECT_FALSE(user::SetWindowPos(bad, 0, 0, 0, 5, 5, SWP_NOMOVE | SWP_NOZORDER));
        EXPECT_EQ(user::GetScrollPos(bad, SB_VERT), 0);
        EXPECT_EQ(user::SetScrollPos(bad, SB_VERT, 5, 1), 0);
        // There is no result to check here; the empty log after the loop shows that none of these
        // calls sent a message to a window, the live one included.
        user::ShowScrollBar(bad, SB_VERT, 0);
        EXPECT_EQ(user::SetTimer(bad, 1, 50, nullptr), 0u);
        EXPECT_FALSE(user::NeedsPaint(bad));
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(WindowLifetimeTest, ResetTakesEverythingAway) {
    const HWND window = Create(0, 0, 0, 10, 10);
    // Keys, cursor and clock are moved off zero first, or the zeros expected after Reset would
    // prove nothing.
    user::SetKeyState(VK_SHIFT, true);
    user::SetCursorPos(5, 6);
    user::AdvanceClock(100);
    user::Reset();
    EXPECT_FALSE(user::IsWindow(window));
    EXPECT_EQ(user::GetKeyState(VK_SHIFT), 0);
    POINT cursor;
    user::GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 0);
    EXPECT_EQ(cursor.y, 0);
    EXPECT_EQ(user::CurrentTime(), 0u);
    EXPECT_EQ(user::CreateWindow(PLAIN_CLASS, 0, 0, 0, 10, 10, 0), 0) << "classes are gone too";
}

}  // namespace
}  // namespace user_test
