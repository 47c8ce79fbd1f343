// Moving and sizing windows, showing and hiding their bars, and WM_SIZE.
#include "platform/reference/user/drawing_target.h"
#include "recording_window.h"

namespace user_test {
namespace {

using WindowSizeTest = RecordingWindowTest;

// Checks how the outer rectangle, the client area, the drawing target and WM_SIZE follow a change
// of size, place or bars. SizeParam builds the lParam expected in WM_SIZE, with the client width
// in the low word and the height in the high word. The client size is the outer size less one
// pixel of border on each side and 17 for a bar. Tests that look at messages call Forget after
// creating the window, so that creation does not count.
LPARAM SizeParam(int width, int height) {
    return static_cast<LPARAM>(MAKELONG(static_cast<WORD>(width), static_cast<WORD>(height)));
}

TEST_F(WindowSizeTest, SetWindowPosWithNoMoveChangesOnlyTheSize) {
    const HWND window = Create(WS_BORDER | WS_VSCROLL, 30, 40, 200, 100);
    Forget();
    // 999, 999 must be ignored, so the corners are 30 + 150 = 180 and 40 + 60 = 100. The client
    // area is 150 - 2 - 17 = 131 by 60 - 2 = 58.
    EXPECT_TRUE(user::SetWindowPos(window, 0, 999, 999, 150, 60, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE));
    RECT rect;
    user::GetWindowRect(window, &rect);
    EXPECT_EQ(CornersOf(rect), (Corners{30, 40, 180, 100}));
    EXPECT_EQ(Received(WM_SIZE), (std::vector<Message>{{window, WM_SIZE, 0, SizeParam(131, 58)}}));
}

TEST_F(WindowSizeTest, SetWindowPosWithNoSizeOnlyMovesAndSendsNoSize) {
    const HWND window = Create(WS_BORDER, 30, 40, 200, 100);
    Forget();
    // Here the size 1, 1 is what must be ignored: the window stays 200 x 100 and ends at 205, 106.
    EXPECT_TRUE(user::SetWindowPos(window, 0, 5, 6, 1, 1, SWP_NOSIZE | SWP_NOZORDER));
    RECT rect;
    user::GetWindowRect(window, &rect);
    EXPECT_EQ(CornersOf(rect), (Corners{5, 6, 205, 106}));
    EXPECT_TRUE(Received(WM_SIZE).empty());
}

TEST_F(WindowSizeTest, SameSizeAgainSendsNoSize) {
    const HWND window = Create(WS_BORDER, 0, 0, 200, 100);
    Forget();
    user::SetWindowPos(window, 0, 0, 0, 200, 100, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_TRUE(Received(WM_SIZE).empty());
}

TEST_F(WindowSizeTest, MoveWindowSizesAndSendsSize) {
    const HWND window = Create(0, 0, 0, 200, 100);
    Forget();
    EXPECT_TRUE(user::MoveWindow(window, 1, 2, 50, 40, 1));
    // With neither border nor bars the client area equals the outer size.
    EXPECT_EQ(Received(WM_SIZE), (std::vector<Message>{{window, WM_SIZE, 0, SizeParam(50, 40)}}));
}

TEST_F(WindowSizeTest, TopLevelFramebufferFollowsTheOuterSizeAndKeepsItsAddress) {
    const HWND window = Create(WS_BORDER | WS_VSCROLL, 0, 0, 200, 100);
    const user::DrawingTarget before = user::GetWindowTarget(window);
    ASSERT_NE(before.framebuffer, nullptr);
    // The old size has to be checked before the resize, since both targets point to the same
    // framebuffer and it changes in place.
    EXPECT_EQ(before.framebuffer->width, 200);
    EXPECT_EQ(before.framebuffer->height, 100);
    user::SetWindowPos(window, 0, 0, 0, 120, 80, SWP_NOMOVE | SWP_NOZORDER);
    const user::DrawingTarget after = user::GetWindowTarget(window);
    EXPECT_EQ(after.framebuffer, before.framebuffer);
    EXPECT_EQ(after.framebuffer->width, 120);
    EXPECT_EQ(after.framebuffer->height, 80);
}

TEST_F(WindowSizeTest, ChildDrawsIntoItsTopLevelAncestorsFramebufferCutToEveryClientArea) {
    // The place 500, 500 appears in none of the results below, because framebuffer positions count
    // from the top-level window's own corner.
    const HWND top = Create(WS_BORDER, 500, 500, 300, 200);
    const HWND middle = Create(WS_CHILD | WS_BORDER | WS_VSCROLL, 10, 10, 100, 100, top);
    const HWND inner = Create(WS_CHILD | WS_BORDER, 70, 20, 50, 30, middle);
    const user::DrawingTarget target = user::GetDrawingTarget(inner);
    EXPECT_EQ(target.framebuffer, user::GetWindowTarget(top).framebuffer);
    // top's client starts at 1, middle's outer at 11 and client at 12, inner's outer at 82 and client at 83.
    EXPECT_EQ(target.clientOrigin.x, 83);
    // Downwards the steps are 1 + 10 = 11, 12, 12 + 20 = 32, and 33 inside inner's border.
    EXPECT_EQ(target.clientOrigin.y, 33);
    // middle's client area ends at 12 + 81 = 93 across, where its bar begins.
    EXPECT_EQ(CornersOf(target.clip), (Corners{83, 33, 93, 61}));
    // The window target takes in inner's border, so it starts one pixel earlier and ends one
    // lower, while its right side stays cut at 93.
    const user::DrawingTarget outer = user::GetWindowTarget(inner);
    EXPECT_EQ(outer.clientOrigin.x, 82);
    EXPECT_EQ(CornersOf(outer.clip), (Corners{82, 32, 93, 62}));
}

TEST_F(WindowSizeTest, ShowingAndHidingBarsResizesTheClientAreaAndSendsSize) {
    const HWND window = Create(WS_BORDER, 0, 0, 200, 100);
    Forget();
    user::ShowScrollBar(window, SB_VERT, 1);
    user::ShowScrollBar(window, SB_HORZ, 1);
    user::ShowScrollBar(window, SB_HORZ, 1);  // already shown: nothing happens
    user::ShowScrollBar(window, SB_VERT, 0);
    RECT client;
    user::GetClientRect(window, &client);
    EXPECT_EQ(CornersOf(client), (Corners{0, 0, 198, 81}));
    // Four calls give three messages. The width goes from 198 to 181 and back, and the height from
    // 98 to 81.
    EXPECT_EQ(Received(WM_SIZE), (std::vector<Message>{{window, WM_SIZE, 0, SizeParam(181, 98)},
                                                       {window, WM_SIZE, 0, SizeParam(181, 81)},
                                                       {window, WM_SIZE, 0, SizeParam(198, 81)}}));
}

TEST_F(WindowSizeTest, SizeInAnswerToSizeIsTakenUp) {
    // A window that fits itself to whole rows when told its size, as the list does.
    const HWND window = Create(WS_BORDER, 0, 0, 200, 100);
    // An outer height of 77 gives a client height of 75, so the handler asks for 75 / 10 * 10 + 2
    // = 72, the 2 being the border rows. The nested WM_SIZE then carries 70, a whole number of
    // rows, which ends the recursion.
    onMessage = [](const Message& m) -> LRESULT {
        if (m.message == WM_SIZE && HIWORD(m.lParam) % 10 != 0)
            user::SetWindowPos(m.window, 0, 0, 0, 200, static_cast<INT16>(HIWORD(m.lParam) / 10 * 10 + 2),
                               SWP_NOMOVE | SWP_NOZORDER);
        return 0;
    };
    Forget();
    user::SetWindowPos(window, 0, 0, 0, 200, 77, SWP_NOMOVE | SWP_NOZORDER);
    RECT client;
    user::GetClientRect(window, &client);
    EXPECT_EQ(client.bottom, 70);
    EXPECT_EQ(Received(WM_SIZE).size(), 2u);
}

}  // namespace
}  // namespace user_test
