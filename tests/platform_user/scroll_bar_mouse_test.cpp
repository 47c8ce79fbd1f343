// Clicks and drags on scroll bars and the WM_VSCROLL / WM_HSCROLL they make.
#include "seams/recording_window.h"
#include "support/called_from.h"
#include "support/case_names.h"

namespace user_test {
namespace {

using test_support::PrintTo;

// A 100 x 200 window at the screen's origin with a border and both bars. The
// vertical bar spans x 82..98 and y 1..181 (181 long): up arrow y 1..17,
// down arrow y 165..181, the thumb's top travelling from y 17 to y 149 (132
// steps over the range). The horizontal bar spans y 182..198 and x 1..81 (81 long).
constexpr INT16 BAR_X = 90;
constexpr INT16 BAR_Y = 190;

struct Scroll {
    WORD code;
    INT16 pos;
};

class ScrollBarMouseTest : public RecordingWindowTest {
protected:
    void SetUp() override {
        RecordingWindowTest::SetUp();
        window = Create(WS_BORDER | WS_VSCROLL | WS_HSCROLL, 0, 0, 100, 200);
        Forget();
    }

    std::vector<Scroll> Scrolls(UINT message, test_support::Caller caller = test_support::Caller::current()) const {
        const test_support::CalledFrom trace(caller, "Scrolls");
        std::vector<Scroll> scrolls;
        for (const Message& m : Received(window, message)) {
            EXPECT_EQ(HIWORD(m.lParam), 0);
            scrolls.push_back(Scroll{m.wParam, static_cast<INT16>(LOWORD(m.lParam))});
        }
        return scrolls;
    }

    void Click(INT16 x, INT16 y) {
        user::MouseButtonDown(x, y);
        user::MouseButtonUp(x, y);
    }

    HWND window = 0;
};

bool operator==(const Scroll& a, const Scroll& b) {
    return a.code == b.code && a.pos == b.pos;
}
void PrintTo(const Scroll& s, std::ostream* out) {
    *out << "{code " << s.code << ", pos " << s.pos << "}";
}

struct ClickCase {
    const char* name;
    bool vertical;
    INT16 along;  // y on the vertical bar, x on the horizontal one
    WORD code;
};

class ScrollBarClickTest : public ScrollBarMouseTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(ScrollBarClickTest, ClickSendsItsCodeThenEndScroll) {
    const ClickCase c = GetParam();
    user::SetScrollPos(window, c.vertical ? SB_VERT : SB_HORZ, 50, 1);
    Forget();
    if (c.vertical)
        Click(BAR_X, c.along);
    else
        Click(c.along, BAR_Y);
    const UINT message = c.vertical ? WM_VSCROLL : WM_HSCROLL;
    EXPECT_EQ(Scrolls(message), (std::vector<Scroll>{{c.code, 0}, {SB_ENDSCROLL, 0}}));
    EXPECT_EQ(log.size(), 2u) << "nothing else, and nothing to the client area";
}

// Position 50 puts the vertical thumb at y 83..99 and the horizontal one at x 33..49.
INSTANTIATE_TEST_SUITE_P(Parts, ScrollBarClickTest,
                         testing::Values(ClickCase{"UpArrowTop", true, 1, SB_LINEUP},
                                         ClickCase{"UpArrowEdge", true, 17, SB_LINEUP},
                                         ClickCase{"TrackAboveThumb", true, 82, SB_PAGEUP},
                                         ClickCase{"TrackBelowThumb", true, 100, SB_PAGEDOWN},
                                         ClickCase{"DownArrow", true, 181, SB_LINEDOWN},
                                         ClickCase{"LeftArrow", false, 1, SB_LINELEFT},
                                         ClickCase{"TrackLeftOfThumb", false, 30, SB_PAGELEFT},
                                         ClickCase{"TrackRightOfThumb", false, 52, SB_PAGERIGHT},
                                         ClickCase{"RightArrow", false, 70, SB_LINERIGHT}),
                         test_support::CaseNames{});

TEST_F(ScrollBarMouseTest, ThumbDragTracksThePointerOntoTheRangeAndEndsWithPosition) {
    user::MouseButtonDown(BAR_X, 20);  // 3 pixels into the thumb at position 0
    EXPECT_TRUE(log.empty()) << "a press on the thumb alone says nothing";
    user::MouseMove(BAR_X, 20 + 132);  // thumb at the end of its travel
    user::MouseMove(BAR_X, 20 + 132);  // no change: nothing sent
    user::MouseMove(BAR_X, 20 + 66);   // half way
    user::MouseButtonUp(BAR_X, 20 + 66);
    EXPECT_EQ(
        Scrolls(WM_VSCROLL),
        (std::vector<Scroll>{{SB_THUMBTRACK, 100}, {SB_THUMBTRACK, 50}, {SB_THUMBPOSITION, 50}, {SB_ENDSCROLL, 0}}));
    EXPECT_EQ(user::GetScrollPos(window, SB_VERT), 0) << "only the application moves the thumb";
}

TEST_F(ScrollBarMouseTest, ThumbDragMapsOntoANegativeRange) {
    user::SetScrollRange(window, SB_VERT, -50, 50, 1);
    user::SetScrollPos(window, SB_VERT, -50, 1);
    Forget();
    user::MouseButtonDown(BAR_X, 20);
    user::MouseMove(BAR_X, 20 + 132);
    user::MouseMove(BAR_X, 20 + 1);
    user::MouseButtonUp(BAR_X, 20 + 1);
    EXPECT_EQ(
        Scrolls(WM_VSCROLL),
        (std::vector<Scroll>{{SB_THUMBTRACK, 50}, {SB_THUMBTRACK, -49}, {SB_THUMBPOSITION, -49}, {SB_ENDSCROLL, 0}}));
}

TEST_F(ScrollBarMouseTest, ThumbDragGoesOnWhereverThePointerGoes) {
    const HWND other = Create(0, 300, 0, 100, 100);
    Forget();
    user::MouseButtonDown(BAR_X, 20);
    user::MouseMove(350, 1000);  // over another window and far below
    user::MouseButtonUp(350, 1000);
    EXPECT_EQ(Scrolls(WM_VSCROLL),
              (std::vector<Scroll>{{SB_THUMBTRACK, 100}, {SB_THUMBPOSITION, 100}, {SB_ENDSCROLL, 0}}));
    EXPECT_TRUE(Received(other, WM_MOUSEMOVE).empty());
    EXPECT_TRUE(Received(other, WM_LBUTTONUP).empty());
}

TEST_F(ScrollBarMouseTest, ThumbPressAndReleaseInPlaceGivesItsPosition) {
    user::SetScrollPos(window, SB_VERT, 50, 1);
    Forget();
    Click(BAR_X, 90);
    EXPECT_EQ(Scrolls(WM_VSCROLL), (std::vector<Scroll>{{SB_THUMBPOSITION, 50}, {SB_ENDSCROLL, 0}}));
}

TEST_F(ScrollBarMouseTest, HorizontalThumbDragTracksAlongX) {
    user::SetScrollRange(window, SB_HORZ, 0, 12, 1);
    Forget();
    user::MouseButtonDown(20, BAR_Y);  // the thumb covers x 17..33 at position 0
    user::MouseMove(20 + 32, BAR_Y);   // the end of its 32-pixel travel
    user::MouseButtonUp(20 + 32, BAR_Y);
    EXPECT_EQ(Scrolls(WM_HSCROLL),
              (std::vector<Scroll>{{SB_THUMBTRACK, 12}, {SB_THUMBPOSITION, 12}, {SB_ENDSCROLL, 0}}));
    EXPECT_TRUE(Scrolls(WM_VSCROLL).empty());
}

TEST_F(ScrollBarMouseTest, HeldArrowRepeatsFromTheClockWhileThePointerStaysOnIt) {
    user::MouseButtonDown(BAR_X, 170);
    user::AdvanceClock(199);
    EXPECT_EQ(Scrolls(WM_VSCROLL).size(), 1u);
    user::AdvanceClock(1);
    EXPECT_EQ(Scrolls(WM_VSCROLL).size(), 2u);
    user::AdvanceClock(100);
    EXPECT_EQ(Scrolls(WM_VSCROLL).size(), 4u);
    user::MouseMove(BAR_X, 100);  // off the arrow: the repeating pauses
    user::AdvanceClock(100);
    EXPECT_EQ(Scrolls(WM_VSCROLL).size(), 4u);
    user::MouseMove(BAR_X, 170);
    user::AdvanceClock(50);
    EXPECT_EQ(Scrolls(WM_VSCROLL).size(), 5u);
    user::MouseButtonUp(BAR_X, 170);
    user::AdvanceClock(500);
    EXPECT_EQ(Scrolls(WM_VSCROLL), (std::vector<Scroll>{{SB_LINEDOWN, 0},
                                                        {SB_LINEDOWN, 0},
                                                        {SB_LINEDOWN, 0},
                                                        {SB_LINEDOWN, 0},
                                                        {SB_LINEDOWN, 0},
                                                        {SB_ENDSCROLL, 0}}));
}

TEST_F(ScrollBarMouseTest, HeldTrackPagesUntilTheThumbReachesThePointer) {
    // The application moves the thumb by ten for each page, as a list does.
    onMessage = [](const Message& m) -> LRESULT {
        if (m.message == WM_VSCROLL && m.wParam == SB_PAGEDOWN)
            user::SetScrollPos(m.window, SB_VERT, static_cast<INT16>(user::GetScrollPos(m.window, SB_VERT) + 10), 1);
        return 0;
    };
    user::MouseButtonDown(BAR_X, 60);
    user::AdvanceClock(1000);
    user::MouseButtonUp(BAR_X, 60);
    // Position 30 puts the thumb at y 57..73, under the pointer.
    EXPECT_EQ(Scrolls(WM_VSCROLL),
              (std::vector<Scroll>{{SB_PAGEDOWN, 0}, {SB_PAGEDOWN, 0}, {SB_PAGEDOWN, 0}, {SB_ENDSCROLL, 0}}));
}

TEST_F(ScrollBarMouseTest, TrackWithoutThumbIgnoresPresses) {
    user::SetScrollRange(window, SB_VERT, 0, 0, 1);
    Forget();
    Click(BAR_X, 100);
    EXPECT_TRUE(log.empty());
}

TEST_F(ScrollBarMouseTest, WindowDestroyedWhileTheArrowIsHeldEndsTheTracking) {
    onMessage = [](const Message& m) -> LRESULT {
        if (m.message == WM_VSCROLL) user::DestroyWindow(m.window);
        return 0;
    };
    user::MouseButtonDown(BAR_X, 5);
    user::AdvanceClock(1000);
    user::MouseButtonUp(BAR_X, 5);
    EXPECT_EQ(Scrolls(WM_VSCROLL).size(), 1u);
}

}  // namespace
}  // namespace user_test
