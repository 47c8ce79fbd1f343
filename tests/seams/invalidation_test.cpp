// Which windows need painting, and WM_PAINT sent to them.
#include "seams/per_platform.h"
#include "seams/recording_window.h"
#include "support/case_names.h"

namespace user_test {
namespace {

using test_support::PrintTo;

// Adds to the recording fixture the means to start from a window that needs no painting, so that a
// later need can be traced to the one step under test.
class InvalidationTest : public RecordingWindowTest {
protected:
    // A procedure that validates when it paints, as a default procedure does.
    void ValidateOnPaint() {
        // Every message is answered with 0, and only WM_PAINT does more: validating the whole
        // window ends its need for painting.
        onMessage = [](const Message& m) -> LRESULT {
            if (m.message == WM_PAINT) user::ValidateRect(m.window, nullptr);
            return 0;
        };
    }
    HWND CreateValidated(DWORD style, INT16 x, INT16 y, INT16 width, INT16 height, HWND parent = 0,
                         const char* className = PLAIN_CLASS) {
        const HWND window = Create(style, x, y, width, height, parent, className);
        // A new window needs painting from the start. Without this step, a test could not tell
        // that need from one caused by its own action.
        user::ValidateRect(window, nullptr);
        return window;
    }
    void Resize(HWND window, INT16 width, INT16 height) {
        // SWP_NOMOVE makes the call ignore the zero position, so the window keeps its place and
        // only its size changes.
        user::SetWindowPos(window, 0, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
    }
};

TEST_F(InvalidationTest, NewWindowNeedsPaintUntilValidated) {
    const HWND window = Create(0, 0, 0, 100, 100);
    EXPECT_TRUE(user::NeedsPaint(window));
    const RECT part{0, 0, 50, 50};
    user::ValidateRect(window, &part);
    EXPECT_TRUE(user::NeedsPaint(window)) << "a part does not cover what needs painting";
    user::ValidateRect(window, nullptr);
    EXPECT_FALSE(user::NeedsPaint(window));
}

TEST_F(InvalidationTest, ValidatingWhatWasInvalidatedClearsIt) {
    const HWND window = CreateValidated(0, 0, 0, 100, 100);
    // The covering rectangle is the smallest one around the other two: left 10 and top 5 are the
    // lesser edges, right 40 and bottom 20 the greater. Validating the first alone leaves the
    // second invalid, while validating the covering one clears both.
    const RECT first{10, 10, 20, 20}, second{30, 5, 40, 15}, covering{10, 5, 40, 20};
    user::InvalidateRect(window, &first, 1);
    user::InvalidateRect(window, &second, 1);
    user::ValidateRect(window, &first);
    EXPECT_TRUE(user::NeedsPaint(window));
    user::ValidateRect(window, &covering);
    EXPECT_FALSE(user::NeedsPaint(window));
    // The window is 100 by 100, so a rectangle starting at 200 has no part in its client area.
    const RECT outside{200, 200, 300, 300};
    user::InvalidateRect(window, &outside, 1);
    EXPECT_FALSE(user::NeedsPaint(window)) << "nothing of the client area was invalidated";
}

TEST_F(InvalidationTest, UpdateWindowPaintsOnlyWhenNeeded) {
    ValidateOnPaint();
    const HWND window = Create(0, 0, 0, 100, 100);
    Forget();
    user::UpdateWindow(window);
    // The first call paints and the procedure validates, so the second finds nothing to do and the
    // log holds a single WM_PAINT.
    user::UpdateWindow(window);
    EXPECT_EQ(log, (std::vector<Message>{{window, WM_PAINT, 0, 0}}));
}

// One change of size, starting from a validated window of 100 by 100: the window class, the new
// size, and whether painting is needed afterwards.
struct ResizeCase {
    const char* name;
    const char* className;
    INT16 width;
    INT16 height;
    bool needsPaint;
};

class ResizeInvalidationTest : public InvalidationTest, public testing::WithParamInterface<ResizeCase> {};

TEST_P(ResizeInvalidationTest, SizeChangePaintsWhatGrewOrAllWhenTheClassAsks) {
    const ResizeCase c = GetParam();
    const HWND window = CreateValidated(WS_BORDER, 0, 0, 100, 100, 0, c.className);
    // A plain window needs painting only for area it gained: 120 by 100 adds a strip on the right,
    // while 80 by 80 adds nothing. The redraw class needs it after any change, even from 100 by
    // 100 to 80 by 100.
    Resize(window, c.width, c.height);
    EXPECT_EQ(user::NeedsPaint(window), c.needsPaint);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResizeInvalidationTest,
                         testing::Values(ResizeCase{"Shrunk", PLAIN_CLASS, 80, 80, false},
                                         ResizeCase{"Widened", PLAIN_CLASS, 120, 100, true},
                                         ResizeCase{"Heightened", PLAIN_CLASS, 100, 120, true},
                                         ResizeCase{"ShrunkRedrawClass", REDRAW_CLASS, 80, 100, true},
                                         ResizeCase{"ShorterRedrawClass", REDRAW_CLASS, 100, 80, true}),
                         test_support::CaseNames{});

// One vertical scroll bar appearing or disappearing. Painting is expected on both platforms unless
// a row says otherwise.
struct BarCase {
    const char* name;
    const char* className;
    bool shown;  // from hidden, else hidden from shown
    // Windows keeps the client area's pixels where a shown bar takes room
    // from it, unless the class redraws on a change of size, as the
    // control's does.
    seams::PerPlatform<bool> needsPaint{true, true};
};

class BarInvalidationTest : public InvalidationTest, public testing::WithParamInterface<BarCase> {};

TEST_P(BarInvalidationTest, ShownOrHiddenBarInvalidates) {
    const BarCase c = GetParam();
    // The window starts in the state opposite to the one asked for: without WS_VSCROLL when the
    // bar is to be shown, with it when the bar is to be hidden. Otherwise the call would change
    // nothing.
    const HWND window = CreateValidated(WS_BORDER | (c.shown ? 0 : WS_VSCROLL), 0, 0, 100, 100, 0, c.className);
    user::ShowScrollBar(window, SB_VERT, c.shown ? 1 : 0);
    EXPECT_EQ(user::NeedsPaint(window), c.needsPaint.Here());
}

INSTANTIATE_TEST_SUITE_P(Bars, BarInvalidationTest,
                         testing::Values(BarCase{"Shown", PLAIN_CLASS, true, {true, false}},
                                         BarCase{"Hidden", PLAIN_CLASS, false},
                                         BarCase{"ShownRedrawClass", REDRAW_CLASS, true},
                                         BarCase{"HiddenRedrawClass", REDRAW_CLASS, false}),
                         test_support::CaseNames{});

// Windows copies the moved window's pixels to where it goes.
TEST_F(InvalidationTest, MovedChildInvalidatesWhereItWasAndItselfOnTheReferencePlatformOnly) {
    const HWND parent = CreateValidated(0, 0, 0, 200, 200);
    const HWND child = CreateValidated(WS_CHILD, 10, 10, 50, 50, parent);
    user::SetWindowPos(child, 0, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // The extra parentheses keep the macro from taking the comma inside the braces as the end of
    // its argument.
    EXPECT_EQ(user::NeedsPaint(child), (seams::PerPlatform<bool>{true, false}.Here()));
    // The place the child left, from (10, 10) to (60, 60), belongs to the parent again, so the
    // parent needs painting on both platforms.
    EXPECT_TRUE(user::NeedsPaint(parent));
}

// On Windows a bordered child needs painting while its parent does, whose
// paint to come covers its frame.
TEST_F(InvalidationTest, ABorderedChildNeedsPaintingWhileItsParentDoesOnWin32Only) {
    // The parent is left unvalidated on purpose, while the child is validated: any need the child
    // still shows comes from its parent.
    const HWND parent = Create(0, 0, 0, 200, 200);
    const HWND child = CreateValidated(WS_CHILD | WS_BORDER, 10, 10, 50, 50, parent);
    EXPECT_TRUE(user::NeedsPaint(parent));
    EXPECT_EQ(user::NeedsPaint(child), (seams::PerPlatform<bool>{false, true}.Here()));
}

TEST_F(InvalidationTest, GrowingChildInPlaceLeavesItsParentAlone) {
    const HWND parent = CreateValidated(0, 0, 0, 200, 200);
    const HWND child = CreateValidated(WS_CHILD, 10, 10, 50, 50, parent);
    // Growing from 50 to 60 with the corner in place only covers more of the parent. Shrinking to
    // 40 afterwards uncovers a strip of it, which the parent then has to paint.
    Resize(child, 60, 60);
    EXPECT_FALSE(user::NeedsPaint(parent));
    Resize(child, 40, 40);
    EXPECT_TRUE(user::NeedsPaint(parent));
}

TEST_F(InvalidationTest, DestroyedChildInvalidatesWhereItWas) {
    const HWND parent = CreateValidated(0, 0, 0, 200, 200);
    const HWND child = CreateValidated(WS_CHILD, 10, 10, 50, 50, parent);
    user::DestroyWindow(child);
    EXPECT_TRUE(user::NeedsPaint(parent));
}

TEST_F(InvalidationTest, DispatchPaintsParentsBeforeChildrenWhichFollowTheirParentsPaint) {
    ValidateOnPaint();
    const HWND first = CreateValidated(0, 0, 0, 200, 200);
    const HWND child = CreateValidated(WS_CHILD, 10, 10, 50, 50, first);
    const HWND second = CreateValidated(0, 300, 0, 100, 100);
    // The child is not invalidated itself. It appears in the log, right after its parent and
    // before the second window, because the parent's painting brings the child's with it.
    user::InvalidateRect(first, nullptr, 1);
    user::InvalidateRect(second, nullptr, 1);
    Forget();
    user::DispatchPaints();
    EXPECT_EQ(log, (std::vector<Message>{{first, WM_PAINT, 0, 0}, {child, WM_PAINT, 0, 0}, {second, WM_PAINT, 0, 0}}));
    Forget();
    // The procedure validated each window as it painted, so a second round sends nothing. Without
    // ValidateOnPaint the windows would stay invalid.
    user::DispatchPaints();
    EXPECT_TRUE(log.empty());
}

TEST_F(InvalidationTest, WindowThatDoesNotValidateStaysInvalid) {
    const HWND window = Create(0, 0, 0, 100, 100);
    // This test does not install the validating procedure, so the WM_PAINT sent here leaves the
    // window as invalid as it was.
    user::UpdateWindow(window);
    EXPECT_TRUE(user::NeedsPaint(window));
}

}  // namespace
}  // namespace user_test
