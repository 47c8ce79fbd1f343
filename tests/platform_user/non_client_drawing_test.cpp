// Pixels of the frame and scroll bars the window system draws.
#include "platform/reference/user/drawing_target.h"
#include "seams/recording_window.h"

namespace user_test {
namespace {

// Reads single pixels back from the window's framebuffer and compares them with the colours
// expected of frame and bars. The fixture puts its window at the screen's origin, so mouse
// positions and framebuffer positions are the same numbers, counted from the outer corner of the
// border. A test changes the scroll state, the size or the bars through the user calls, then asks
// Pixel for places whose colour tells the states apart, such as a thumb edge against bare track.
constexpr COLORREF BLACK = RGB(0, 0, 0);
constexpr COLORREF WHITE = RGB(255, 255, 255);
constexpr COLORREF GREY = RGB(192, 192, 192);
constexpr COLORREF SHADOW = RGB(128, 128, 128);

// The window of the scroll-bar mouse tests: 100 x 200 with a border and both
// bars; the vertical bar spans x 82..98 and y 1..181.
class NonClientDrawingTest : public RecordingWindowTest {
protected:
    void SetUp() override {
        RecordingWindowTest::SetUp();
        window = Create(WS_BORDER | WS_VSCROLL | WS_HSCROLL, 0, 0, 100, 200);
    }
    COLORREF Pixel(int x, int y) const { return user::GetWindowTarget(window).framebuffer->At(x, y); }

    HWND window = 0;
};

struct PixelCase {
    const char* what;
    int x;
    int y;
    COLORREF colour;
};

TEST_F(NonClientDrawingTest, FrameAndBarsAtPositionZero) {
    // Neighbouring parts share their black edge: the up arrow fills y 1..17 and the thumb 17..33,
    // so the thumb's highlight starts at 18.
    const PixelCase pixels[] = {
        {"border top left", 0, 0, BLACK},
        {"border bottom right", 99, 199, BLACK},
        {"border left", 0, 100, BLACK},
        {"bar edge toward the client", 82, 100, BLACK},
        {"client area untouched", 40, 100, WHITE},
        {"up arrow highlight left", 83, 5, WHITE},
        {"up arrow highlight top", 86, 1, WHITE},
        {"up arrow shadow right", 98, 5, SHADOW},
        {"up arrow shadow bottom", 86, 16, SHADOW},
        {"up arrow face", 86, 4, GREY},
        {"arrowhead apex", 90, 7, BLACK},
        {"arrowhead base left", 87, 10, BLACK},
        {"arrowhead base right", 93, 10, BLACK},
        {"beside the arrowhead", 86, 10, GREY},
        {"up arrow edge toward the track", 90, 17, BLACK},
        {"thumb highlight", 90, 18, WHITE},
        {"thumb shadow", 90, 32, SHADOW},
        {"thumb lower end", 90, 33, BLACK},
        {"track", 90, 60, GREY},
        {"down arrow edge toward the track", 90, 165, BLACK},
        {"down arrowhead apex", 90, 175, BLACK},
        {"corner between the bars", 90, 190, GREY},
        {"horizontal bar edge toward the client", 50, 182, BLACK},
        {"left arrowhead apex", 7, 190, BLACK},
    };
    for (const PixelCase& p : pixels) EXPECT_EQ(Pixel(p.x, p.y), p.colour) << p.what;
}

TEST_F(NonClientDrawingTest, ThumbIsRedrawnWhereTheApplicationPutsIt) {
    user::SetScrollPos(window, SB_VERT, 100, 0);
    EXPECT_EQ(Pixel(90, 33), BLACK) << "without redraw the bar is left as it was";
    // The stored position is already 100, yet this call has to draw, because the screen still
    // shows 0. The thumb's top then lies at 17 + 132 = 149, and y 33 is track again.
    user::SetScrollPos(window, SB_VERT, 100, 1);
    EXPECT_EQ(Pixel(90, 33), GREY);
    EXPECT_EQ(Pixel(90, 149), BLACK);
    EXPECT_EQ(Pixel(90, 150), WHITE);
    user::SetScrollRange(window, SB_VERT, 0, 0, 1);
    EXPECT_EQ(Pixel(90, 150), GREY) << "an empty range shows no thumb";
}

TEST_F(NonClientDrawingTest, ARangeLeftUndrawnIsDrawnWhenSetAgainWithRedraw) {
    user::SetScrollPos(window, SB_VERT, 50, 1);
    // Position 50 of 0..100 was drawn with its top at 17 + 66 = 83. Under 0..50 it belongs at 149,
    // but the screen lags until the same range comes with redraw.
    user::SetScrollRange(window, SB_VERT, 0, 50, 0);
    EXPECT_EQ(Pixel(90, 150), GREY) << "without redraw the thumb stays in the middle";
    user::SetScrollRange(window, SB_VERT, 0, 50, 1);
    EXPECT_EQ(Pixel(90, 149), BLACK);
    EXPECT_EQ(Pixel(90, 150), WHITE) << "position 50 of 0..50 is the bottom";
}

// A bar drawn as it stands is not drawn again for the same values: a pixel
// marked on its track stays, and the window hears nothing.
TEST_F(NonClientDrawingTest, ValuesSetAgainUnchangedDrawNothing) {
    constexpr COLORREF MARK = RGB(1, 2, 3);
    user::SetScrollRange(window, SB_VERT, 0, 50, 1);
    user::SetScrollPos(window, SB_VERT, 20, 1);
    // Position 20 of 0..50 puts the thumb at about y 70 to 86, and 21 a few pixels lower, so y 140
    // is track for both and loses the mark when the bar is drawn.
    user::GetWindowTarget(window).framebuffer->Set(90, 140, MARK);
    Forget();

    user::SetScrollRange(window, SB_VERT, 0, 50, 1);
    EXPECT_EQ(user::SetScrollPos(window, SB_VERT, 20, 1), 20);
    user::SetScrollRange(window, SB_VERT, 0, 50, 0);
    user::SetScrollPos(window, SB_VERT, 20, 0);

    EXPECT_EQ(Pixel(90, 140), MARK);
    EXPECT_TRUE(log.empty());
    user::SetScrollPos(window, SB_VERT, 21, 1);
    EXPECT_EQ(Pixel(90, 140), GREY) << "a new position is drawn";
}

TEST_F(NonClientDrawingTest, HeldArrowIsDrawnPushedIn) {
    // Highlight and shadow change places while the button is down, and the apex moves from (90,
    // 175) to (91, 176).
    user::MouseButtonDown(90, 170);
    EXPECT_EQ(Pixel(83, 170), SHADOW);
    EXPECT_EQ(Pixel(91, 176), BLACK) << "the arrowhead sinks down and right";
    user::MouseButtonUp(90, 170);
    EXPECT_EQ(Pixel(83, 170), WHITE);
    EXPECT_EQ(Pixel(91, 176), GREY);
    EXPECT_EQ(Pixel(90, 175), BLACK);
}

TEST_F(NonClientDrawingTest, HidingABarErasesWhereItWas) {
    user::ShowScrollBar(window, SB_VERT, 0);
    EXPECT_EQ(Pixel(98, 190), SHADOW) << "the horizontal bar's right arrow now ends at the border";
    EXPECT_EQ(Pixel(90, 60), WHITE) << "the old track is erased to window white";
    EXPECT_TRUE(user::NeedsPaint(window));
}

TEST_F(NonClientDrawingTest, ChildFrameIsCutToItsParentsClientArea) {
    // The child's top border row at y 11 runs from x 71 into the parent's bar.
    const HWND child = Create(WS_CHILD | WS_BORDER, 70, 10, 30, 20, window);
    EXPECT_EQ(Pixel(75, 11), BLACK);
    EXPECT_EQ(Pixel(90, 11), GREY) << "the parent's up arrow stays";
    // The clip's right side is exclusive: 82 is the bar's first column, so the child draws up to x
    // 81.
    EXPECT_EQ(user::GetDrawingTarget(child).clip.right, 82);
}

TEST_F(NonClientDrawingTest, ResizedTopLevelWindowKeepsItsPixelsAndRedrawsItsFrame) {
    user::GetWindowTarget(window).framebuffer->Set(10, 10, RGB(1, 2, 3));
    user::SetWindowPos(window, 0, 0, 0, 150, 120, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(Pixel(10, 10), RGB(1, 2, 3));
    EXPECT_EQ(Pixel(149, 119), BLACK);
    // The right border column and the bar's 17 columns leave 150 - 1 - 17 = 132.
    EXPECT_EQ(Pixel(132, 60), BLACK) << "the bar's edge at its new place";
}

TEST_F(NonClientDrawingTest, HidingABarKeepsWhatTheClientHadPainted) {
    constexpr COLORREF PAINTED = RGB(200, 0, 0);
    user::GetWindowTarget(window).framebuffer->Fill(1, 1, 82, 182, PAINTED);
    user::ShowScrollBar(window, SB_VERT, 0);
    EXPECT_EQ(Pixel(40, 100), PAINTED);
    // x 81 is the last client column before the bar, so this pair catches an erased strip that
    // starts too far left or right.
    EXPECT_EQ(Pixel(81, 100), PAINTED);
    EXPECT_EQ(Pixel(82, 100), WHITE) << "where the bar's edge was";
}

}  // namespace
}  // namespace user_test
