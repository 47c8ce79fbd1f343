// Window and client rectangles, moving and sizing windows, showing and
// hiding their bars, and the WM_SIZE that tells the client size.
#include "seams/per_platform.h"
#include "seams/recording_window.h"
#include "support/case_names.h"

namespace user_test {
namespace {

using test_support::PrintTo;

using WindowGeometryTest = RecordingWindowTest;

// A window style and the client area it leaves, with left and top at 0.
struct FrameCase {
    const char* name;
    DWORD style;
    RECT client;  // for a 200 x 100 window
};

class ClientRectTest : public RecordingWindowTest, public testing::WithParamInterface<FrameCase> {};

TEST_P(ClientRectTest, ClientAreaIsOuterLessBorderAndShownBars) {
    const HWND window = Create(GetParam().style, 10, 20, 200, 100);
    RECT rect;
    user::GetWindowRect(window, &rect);
    // Right and bottom are position plus size: 10 + 200 = 210 and 20 + 100 = 120.
    EXPECT_EQ(CornersOf(rect), (Corners{10, 20, 210, 120}));
    user::GetClientRect(window, &rect);
    EXPECT_EQ(CornersOf(rect), CornersOf(GetParam().client));
}

// A border takes 1 pixel from each side and a bar 17 from its own dimension. With both bars and a
// border that is 200 - 2 - 17 = 181 by 100 - 2 - 17 = 81; without the border, 183 by 83.
INSTANTIATE_TEST_SUITE_P(Styles, ClientRectTest,
                         testing::Values(FrameCase{"Bare", 0, {0, 0, 200, 100}},
                                         FrameCase{"Border", WS_BORDER, {0, 0, 198, 98}},
                                         FrameCase{"BorderVScroll", WS_BORDER | WS_VSCROLL, {0, 0, 181, 98}},
                                         FrameCase{"BorderHScroll", WS_BORDER | WS_HSCROLL, {0, 0, 198, 81}},
                                         FrameCase{"BorderBoth", WS_BORDER | WS_VSCROLL | WS_HSCROLL, {0, 0, 181, 81}},
                                         FrameCase{"BothNoBorder", WS_VSCROLL | WS_HSCROLL, {0, 0, 183, 83}}),
                         test_support::CaseNames{});

// Windows leaves out a bar that has no room, and keeps what the border leaves.
TEST_F(WindowGeometryTest, TooSmallWindowHasEmptyClientAreaOnTheReferencePlatformOnly) {
    const HWND window = Create(WS_BORDER | WS_VSCROLL | WS_HSCROLL, 0, 0, 10, 5);
    RECT rect;
    user::GetClientRect(window, &rect);
    // The border leaves 10 - 2 = 8 by 5 - 2 = 3, less than the 17 a bar needs. The reference
    // platform answers an empty area instead of a negative one.
    const seams::PerPlatform<Corners> client{{0, 0, 0, 0}, {0, 0, 8, 3}};
    EXPECT_EQ(CornersOf(rect), client.Here());
}

TEST_F(WindowGeometryTest, ChildRectanglesAreInScreenCoordinatesThroughItsParentsClientArea) {
    const HWND parent = Create(WS_BORDER, 100, 50, 300, 200);
    const HWND child = Create(WS_CHILD | WS_BORDER | WS_VSCROLL, 10, 20, 80, 60, parent);
    RECT rect;
    user::GetWindowRect(child, &rect);
    // The left edge is 100 + 1 + 10 = 111 and the top 50 + 1 + 20 = 71; the child's 80 by 60 then
    // gives 191 and 131.
    EXPECT_EQ(CornersOf(rect), (Corners{111, 71, 191, 131}));  // parent's border moves the client area by one
    POINT point{0, 0};
    ASSERT_TRUE(user::ClientToScreen(child, &point));
    // The child's own border adds one more pixel to 111 and 71. Its vertical bar stands at the
    // right and does not move the origin.
    EXPECT_EQ(point.x, 112);
    EXPECT_EQ(point.y, 72);
    ASSERT_TRUE(user::ScreenToClient(child, &point));
    EXPECT_EQ(point.x, 0);
    EXPECT_EQ(point.y, 0);
    EXPECT_EQ(user::GetParent(child), parent);
    EXPECT_EQ(user::GetParent(parent), 0);
}

// Packs a client size as WM_SIZE carries it, with the width in the low word and the height in the
// high word.
LPARAM SizeParam(int width, int height) {
    return static_cast<LPARAM>(MAKELONG(static_cast<WORD>(width), static_cast<WORD>(height)));
}

TEST_F(WindowGeometryTest, SetWindowPosWithNoMoveChangesOnlyTheSize) {
    const HWND window = Create(WS_BORDER | WS_VSCROLL, 30, 40, 200, 100);
    // Drops what creating the window sent, so that only the call under test is seen.
    Forget();
    // The position 999,999 is there to be ignored under SWP_NOMOVE.
    EXPECT_TRUE(user::SetWindowPos(window, 0, 999, 999, 150, 60, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE));
    RECT rect;
    user::GetWindowRect(window, &rect);
    EXPECT_EQ(CornersOf(rect), (Corners{30, 40, 180, 100}));
    // WM_SIZE tells the client size, not the outer one: 150 - 2 - 17 = 131 and 60 - 2 = 58.
    EXPECT_EQ(Received(WM_SIZE), (std::vector<Message>{{window, WM_SIZE, 0, SizeParam(131, 58)}}));
}

TEST_F(WindowGeometryTest, SetWindowPosWithNoSizeOnlyMovesAndSendsNoSize) {
    const HWND window = Create(WS_BORDER, 30, 40, 200, 100);
    Forget();
    // Under SWP_NOSIZE the size 1 by 1 is ignored, and the window stays 200 by 100.
    EXPECT_TRUE(user::SetWindowPos(window, 0, 5, 6, 1, 1, SWP_NOSIZE | SWP_NOZORDER));
    RECT rect;
    user::GetWindowRect(window, &rect);
    EXPECT_EQ(CornersOf(rect), (Corners{5, 6, 205, 106}));
    EXPECT_TRUE(Received(WM_SIZE).empty());
}

TEST_F(WindowGeometryTest, SameSizeAgainSendsNoSize) {
    const HWND window = Create(WS_BORDER, 0, 0, 200, 100);
    Forget();
    user::SetWindowPos(window, 0, 0, 0, 200, 100, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_TRUE(Received(WM_SIZE).empty());
}

TEST_F(WindowGeometryTest, MoveWindowSizesAndSendsSize) {
    const HWND window = Create(0, 0, 0, 200, 100);
    Forget();
    EXPECT_TRUE(user::MoveWindow(window, 1, 2, 50, 40, 1));
    // With neither border nor bars the client size equals the outer size.
    EXPECT_EQ(Received(WM_SIZE), (std::vector<Message>{{window, WM_SIZE, 0, SizeParam(50, 40)}}));
}

TEST_F(WindowGeometryTest, ShowingAndHidingBarsResizesTheClientAreaAndSendsSize) {
    const HWND window = Create(WS_BORDER, 0, 0, 200, 100);
    Forget();
    user::ShowScrollBar(window, SB_VERT, 1);
    user::ShowScrollBar(window, SB_HORZ, 1);
    user::ShowScrollBar(window, SB_HORZ, 1);  // already shown: nothing happens
    user::ShowScrollBar(window, SB_VERT, 0);
    RECT client;
    user::GetClientRect(window, &client);
    EXPECT_EQ(CornersOf(client), (Corners{0, 0, 198, 81}));
    // Four calls give three messages, as showing a shown bar sends none. From 198 by 98 the
    // vertical bar leaves 181 wide, the horizontal one 81 high, and hiding the vertical one brings
    // back 198.
    EXPECT_EQ(Received(WM_SIZE), (std::vector<Message>{{window, WM_SIZE, 0, SizeParam(181, 98)},
                                                       {window, WM_SIZE, 0, SizeParam(181, 81)},
                                                       {window, WM_SIZE, 0, SizeParam(198, 81)}}));
}

TEST_F(WindowGeometryTest, SizeInAnswerToSizeIsTakenUp) {
    // A window that fits itself to whole rows when told its size, as the list does.
    const HWND window = Create(WS_BORDER, 0, 0, 200, 100);
    // The nested SetWindowPos sends a WM_SIZE of its own, which comes back to this hook. That ends
    // because the new client height is a multiple of 10; the + 2 makes room for the border.
    onMessage = [](const Message& m) -> LRESULT {
        if (m.message == WM_SIZE && HIWORD(m.lParam) % 10 != 0)
            user::SetWindowPos(m.window, 0, 0, 0, 200, static_cast<INT16>(HIWORD(m.lParam) / 10 * 10 + 2),
                               SWP_NOMOVE | SWP_NOZORDER);
        return 0;
    };
    Forget();
    // An outer height of 77 gives a client height of 75. The hook answers with 75 / 10 * 10 + 2 =
    // 72, whose client height of 70 needs no further change, so two messages arrive.
    user::SetWindowPos(window, 0, 0, 0, 200, 77, SWP_NOMOVE | SWP_NOZORDER);
    RECT client;
    user::GetClientRect(window, &client);
    EXPECT_EQ(client.bottom, 70);
    EXPECT_EQ(Received(WM_SIZE).size(), 2u);
}

}  // namespace
}  // namespace user_test
