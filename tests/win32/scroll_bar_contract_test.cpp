// The Win32 platform's scroll bars: the caller reads back the range and
// position it set, while the real bar shows what Windows makes of them.
#include <gtest/gtest.h>

#include "platform/common/platform.h"
#include "platform/common/user/user.h"
#include "platform/win32/native/native.h"
#include "platform/win32/user/window_store.h"
#include "support/case_names.h"

namespace {

using test_support::PrintTo;

namespace user = platform::user;
namespace native = win32::native;

// Answers 0 to every message. For WM_CREATE that lets the window be made, where -1 would refuse
// it.
LRESULT Quiet(HWND, UINT, WPARAM, LPARAM) {
    return 0;
}

struct BarCase {
    const char* name;
    INT16 minPos, maxPos, pos;
    INT16 windowsMin, windowsMax, windowsPos;  // what the real bar reads back
};

// The position is set after the range.
const BarCase CASES[] = {
    {"APositionInsideTheRange", 0, 10, 5, 0, 10, 5},
    {"APositionAboveTheRange", 0, 10, 95, 0, 10, 10},
    {"APositionBelowTheRange", 5, 10, -3, 5, 10, 5},
    {"AMaximumBelowTheMinimum", 10, 5, 7, 0, 0, 0},
    {"AnEmptyRange", 3, 3, 3, 3, 3, 3},
};

// GoogleTest builds a new fixture for each case, so no range or position carries over. platform_
// is a member and therefore exists before the constructor's body registers the class and makes the
// window.
class Win32ScrollBar : public testing::TestWithParam<BarCase> {
protected:
    Win32ScrollBar() {
        user::RegisterClass(user::WindowClass{"Win32ScrollBarProbe", 0, Quiet});
        window_ = user::CreateWindow("Win32ScrollBarProbe", WS_VSCROLL, 0, 0, 100, 100, 0);
    }

    platform::Platform platform_;
    HWND window_ = 0;
};

TEST_P(Win32ScrollBar, TheCallerReadsBackWhatItSetAndTheRealBarWhatWindowsMakesOfIt) {
    const BarCase& bar = GetParam();
    // A handle of 0 means that no window was made, and the case stops here.
    ASSERT_NE(window_, 0);
    // The range has to come first, because Windows holds a position to the range in force when it
    // is set: 95 in 0 to 10 becomes 10.
    user::SetScrollRange(window_, SB_VERT, bar.minPos, bar.maxPos, 1);
    user::SetScrollPos(window_, SB_VERT, bar.pos, 1);

    INT16 minPos = 0, maxPos = 0;
    user::GetScrollRange(window_, SB_VERT, &minPos, &maxPos);
    EXPECT_EQ(minPos, bar.minPos);
    EXPECT_EQ(maxPos, bar.maxPos);
    EXPECT_EQ(user::GetScrollPos(window_, SB_VERT), bar.pos);

    // The real bar is asked directly, past the values kept for the caller. For the range 10 to 5
    // with position 7 the caller reads 10, 5 and 7, the real bar 0, 0 and 0.
    const native::Window real = win32::user::RealOf(window_);
    int realMin = 0, realMax = 0;
    native::GetScrollRange(real, SB_VERT, realMin, realMax);
    EXPECT_EQ(realMin, bar.windowsMin);
    EXPECT_EQ(realMax, bar.windowsMax);
    EXPECT_EQ(native::GetScrollPos(real, SB_VERT), bar.windowsPos);
}

INSTANTIATE_TEST_SUITE_P(Cases, Win32ScrollBar, testing::ValuesIn(CASES), test_support::CaseNames{});

TEST(Win32ScrollBarRange, ARangeShrunkBelowThePositionKeepsThePositionForTheCaller) {
    platform::Platform platform;
    user::RegisterClass(user::WindowClass{"Win32ScrollBarProbe", 0, Quiet});
    const HWND window = user::CreateWindow("Win32ScrollBarProbe", WS_VSCROLL, 0, 0, 100, 100, 0);
    user::SetScrollRange(window, SB_VERT, 0, 100, 1);
    user::SetScrollPos(window, SB_VERT, 60, 1);
    // The position is not set again after this. Shrinking the range alone moves the real bar from
    // 60 to 20, while the caller still reads 60.
    user::SetScrollRange(window, SB_VERT, 0, 20, 1);
    EXPECT_EQ(user::GetScrollPos(window, SB_VERT), 60);
    EXPECT_EQ(native::GetScrollPos(win32::user::RealOf(window), SB_VERT), 20);
}

}  // namespace
