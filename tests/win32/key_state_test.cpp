// Keys held for the control through the thread's real keyboard state: the
// control reads them back with GetKeyState, the high bit set while down.
#include <gtest/gtest.h>

#include "platform/common/platform.h"
#include "platform/common/user/input_state.h"
#include "platform/common/user/user.h"

namespace {

namespace user = platform::user;

class Win32KeyState : public testing::TestWithParam<INT16> {
protected:
    platform::Platform platform_;
};

TEST_P(Win32KeyState, AHeldKeyReadsWithTheHighBitAndALetGoOneWithout) {
    const INT16 key = GetParam();
    user::SetKeyState(key, true);
    EXPECT_LT(user::GetKeyState(key), 0);
    user::SetKeyState(key, false);
    EXPECT_GE(user::GetKeyState(key), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, Win32KeyState, testing::Values(VK_SHIFT, VK_CONTROL, VK_LBUTTON));

TEST(Win32MouseKeyState, TheHeldKeysMakeTheMouseMessagesKeyWord) {
    platform::Platform platform;
    user::SetKeyState(VK_SHIFT, true);
    user::SetKeyState(VK_LBUTTON, true);
    EXPECT_EQ(user::MouseKeyState(), MK_SHIFT | MK_LBUTTON);
    user::SetKeyState(VK_SHIFT, false);
    user::SetKeyState(VK_LBUTTON, false);
    EXPECT_EQ(user::MouseKeyState(), 0);
}

}  // namespace
