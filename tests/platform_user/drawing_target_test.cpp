// Where the reference platform's windows draw: a framebuffer per top-level
// window, which a child shares, cut to every client area on the way.
#include "platform/reference/user/drawing_target.h"

#include "seams/recording_window.h"

namespace user_test {
namespace {

using DrawingTargetTest = RecordingWindowTest;

TEST_F(DrawingTargetTest, TopLevelFramebufferFollowsTheOuterSizeAndKeepsItsAddress) {
    const HWND window = Create(WS_BORDER | WS_VSCROLL, 0, 0, 200, 100);
    const user::DrawingTarget before = user::GetWindowTarget(window);
    ASSERT_NE(before.framebuffer, nullptr);
    EXPECT_EQ(before.framebuffer->width, 200);
    EXPECT_EQ(before.framebuffer->height, 100);
    user::SetWindowPos(window, 0, 0, 0, 120, 80, SWP_NOMOVE | SWP_NOZORDER);
    const user::DrawingTarget after = user::GetWindowTarget(window);
    EXPECT_EQ(after.framebuffer, before.framebuffer);
    EXPECT_EQ(after.framebuffer->width, 120);
    EXPECT_EQ(after.framebuffer->height, 80);
}

TEST_F(DrawingTargetTest, ChildDrawsIntoItsTopLevelAncestorsFramebufferCutToEveryClientArea) {
    const HWND top = Create(WS_BORDER, 500, 500, 300, 200);
    const HWND middle = Create(WS_CHILD | WS_BORDER | WS_VSCROLL, 10, 10, 100, 100, top);
    const HWND inner = Create(WS_CHILD | WS_BORDER, 70, 20, 50, 30, middle);
    const user::DrawingTarget target = user::GetDrawingTarget(inner);
    EXPECT_EQ(target.framebuffer, user::GetWindowTarget(top).framebuffer);
    // top's client starts at 1, middle's outer at 11 and client at 12, inner's outer at 82 and client at 83.
    EXPECT_EQ(target.clientOrigin.x, 83);
    EXPECT_EQ(target.clientOrigin.y, 33);
    // middle's client area ends at 12 + 81 = 93 across, where its bar begins.
    EXPECT_EQ(CornersOf(target.clip), (Corners{83, 33, 93, 61}));
    const user::DrawingTarget outer = user::GetWindowTarget(inner);
    EXPECT_EQ(outer.clientOrigin.x, 82);
    EXPECT_EQ(CornersOf(outer.clip), (Corners{82, 32, 93, 62}));
}

TEST_F(DrawingTargetTest, AStaleHandleHasNoFramebuffer) {
    const HWND window = Create(0, 0, 0, 100, 100);
    ASSERT_TRUE(user::DestroyWindow(window));
    for (const HWND bad : {window, HWND{0}, HWND{0xFFFF}}) EXPECT_EQ(user::GetDrawingTarget(bad).framebuffer, nullptr);
}

}  // namespace
}  // namespace user_test
