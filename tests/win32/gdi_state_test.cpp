// The Win32 platform's GDI handle tables: the real contexts and objects
// behind 16-bit handles, stale handles refused, stock objects given handles
// when first seen, counted, and what a reset gives back to Windows.
#include "platform/win32/gdi/gdi_state.h"

#include <gtest/gtest.h>

#include "platform/common/gdi/gdi.h"
#include "platform/common/platform.h"
#include "platform/common/user/user.h"
#include "platform/win32/native/native.h"

namespace {

namespace gdi = platform::gdi;
namespace user = platform::user;
namespace native = win32::native;
namespace state = win32::gdi;

constexpr COLORREF RED = RGB(255, 0, 0);
// What native::ObjectKind answers for a pen; it answers 0 for an object that has been deleted.
constexpr int PEN_KIND = 2;

// Answers every message with 0 and draws nothing, so the window takes no context that would upset
// the counts.
LRESULT Quiet(HWND, UINT, WPARAM, LPARAM) {
    return 0;
}

class Win32GdiState : public testing::Test {
protected:
    // platform_ is a member and so already exists here. A failed ASSERT in SetUp keeps the test
    // body from running.
    void SetUp() override {
        ASSERT_TRUE(user::RegisterClass({"Win32GdiProbe", 0, Quiet}));
        window_ = user::CreateWindow("Win32GdiProbe", 0, 0, 0, 40, 30, 0);
        ASSERT_NE(window_, 0);
    }

    platform::Platform platform_;
    HWND window_ = 0;
};

// The black pen is not asked for first: it turns up as what the new context had selected before
// the red one. It must get a handle at that moment, and GetStockObject must later find that handle
// instead of making a second.
TEST_F(Win32GdiState, AStockObjectSeenFirstAsThePreviousSelectionIsGivenAHandleOnce) {
    const HDC dc = gdi::GetDC(window_);
    const HPEN red = gdi::CreatePen(PS_SOLID, 1, RED);
    const HGDIOBJ black = gdi::SelectObject(dc, red);
    ASSERT_NE(black, 0);
    EXPECT_TRUE(state::IsStock(black));
    EXPECT_FALSE(state::IsStock(red));
    EXPECT_EQ(state::RealObject(black), native::GetStockObject(gdi::BLACK_PEN));
    EXPECT_EQ(gdi::GetStockObject(gdi::BLACK_PEN), black) << "the same real object, the same handle";
    // Selecting the black pen again hands back the red one, which shows that the context kept
    // track of the selection by handle.
    EXPECT_EQ(gdi::SelectObject(dc, black), red);
    EXPECT_EQ(gdi::CountObjects().pens, 1u) << "the red pen; the stock pen is not counted as made";
    // Deleting a stock object reports success but changes nothing, so its handle still leads to
    // the real pen.
    EXPECT_EQ(gdi::DeleteObject(black), 1);
    EXPECT_EQ(state::RealObject(black), native::GetStockObject(gdi::BLACK_PEN)) << "kept";
    EXPECT_EQ(gdi::ReleaseDC(window_, dc), 1);
}

TEST_F(Win32GdiState, ContextsAndObjectsAreCountedUntilGivenBack) {
    const HDC dc = gdi::GetDC(window_);
    const HBRUSH brush = gdi::CreateSolidBrush(RED);
    const HFONT font = gdi::CreateFont("DejaVu Sans", 12, false);
    ASSERT_NE(font, 0);
    // Exactly one of each, although the context comes with a brush and a font of its own; those
    // are not counted.
    const gdi::ObjectCounts held = gdi::CountObjects();
    EXPECT_EQ(held.contexts, 1u);
    EXPECT_EQ(held.brushes, 1u);
    EXPECT_EQ(held.fonts, 1u);
    gdi::ReleaseDC(window_, dc);
    gdi::DeleteObject(brush);
    gdi::DeleteObject(font);
    const gdi::ObjectCounts after = gdi::CountObjects();
    EXPECT_EQ(after.contexts, 0u);
    EXPECT_EQ(after.brushes, 0u);
    EXPECT_EQ(after.fonts, 0u);
}

// A handle must stop working when its object goes, and must not come to life again when a new
// object is made.
TEST_F(Win32GdiState, StaleHandlesAreRefused) {
    const HDC dc = gdi::GetDC(window_);
    const HBRUSH brush = gdi::CreateSolidBrush(RED);
    ASSERT_EQ(gdi::DeleteObject(brush), 1);
    EXPECT_EQ(state::RealObject(brush), nullptr);
    // Made right after the deletion, when the freed place could be used again. The new handle must
    // still differ, or the old one would reach the new brush.
    const HBRUSH again = gdi::CreateSolidBrush(RED);
    EXPECT_NE(again, brush);
    // Asked a second time, now that another brush exists.
    EXPECT_EQ(state::RealObject(brush), nullptr);
    EXPECT_NE(state::RealObject(again), nullptr);
    ASSERT_EQ(gdi::ReleaseDC(window_, dc), 1);
    EXPECT_EQ(state::FindContext(dc), nullptr);
    EXPECT_EQ(state::RealContext(dc), nullptr);
    EXPECT_EQ(state::RealObject(dc), nullptr) << "a context is no object";
}

TEST_F(Win32GdiState, AResetGivesBackWhatCallersLeftButTheStockObjects) {
    const HDC dc = gdi::GetDC(window_);
    const HPEN pen = gdi::CreatePen(PS_SOLID, 1, RED);
    // The real objects are fetched before the reset, as the handles lead to nothing after it.
    const native::Object realPen = state::RealObject(pen);
    const HGDIOBJ black = gdi::GetStockObject(gdi::BLACK_PEN);
    const native::Object realBlack = state::RealObject(black);
    gdi::Reset();
    EXPECT_EQ(state::FindContext(dc), nullptr);
    EXPECT_EQ(state::RealObject(pen), nullptr);
    EXPECT_EQ(state::RealObject(black), nullptr);
    // The handles of both pens are dead by now, but only the pen made by the caller is deleted;
    // the stock pen's real object lives on.
    EXPECT_EQ(native::ObjectKind(realPen), 0) << "deleted";
    EXPECT_EQ(native::ObjectKind(realBlack), PEN_KIND) << "Windows' own";
    const gdi::ObjectCounts after = gdi::CountObjects();
    EXPECT_EQ(after.contexts + after.fonts + after.pens + after.brushes, 0u);
}

}  // namespace
