// Key state and the cursor as input drivers set them.
#include "recording_window.h"

namespace user_test {
namespace {

using InputTest = RecordingWindowTest;

// The high bit while held; the low bit flipped by each press, as Windows has it.
TEST_F(InputTest, KeyStateHasTheHighBitSetWhileHeldAndTheLowBitToggledByEachPress) {
    EXPECT_EQ(user::GetKeyState(VK_SHIFT), 0);
    user::SetKeyState(VK_SHIFT, true);
    EXPECT_EQ(static_cast<WORD>(user::GetKeyState(VK_SHIFT)), 0x8001);
    user::SetKeyState(VK_SHIFT, true);  // held on: no second press
    EXPECT_EQ(static_cast<WORD>(user::GetKeyState(VK_SHIFT)), 0x8001);
    EXPECT_EQ(user::GetKeyState(VK_CONTROL), 0);
    user::SetKeyState(VK_SHIFT, false);
    EXPECT_EQ(user::GetKeyState(VK_SHIFT), 1);
    user::SetKeyState(VK_SHIFT, true);
    EXPECT_EQ(static_cast<WORD>(user::GetKeyState(VK_SHIFT)), 0x8000);
    user::SetKeyState(VK_SHIFT, false);
    EXPECT_EQ(user::GetKeyState(VK_SHIFT), 0);
    EXPECT_EQ(user::GetKeyState(-1), 0);
    EXPECT_EQ(user::GetKeyState(1000), 0);
}

TEST_F(InputTest, MouseButtonHoldsLeftButtonAndMovesTheCursor) {
    user::MouseButtonDown(12, 34);
    EXPECT_LT(user::GetKeyState(VK_LBUTTON), 0);
    user::MouseMove(56, 78);
    POINT cursor;
    user::GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 56);
    EXPECT_EQ(cursor.y, 78);
    user::MouseButtonUp(-5, -6);
    EXPECT_GE(user::GetKeyState(VK_LBUTTON), 0);
    user::GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, -5);
    EXPECT_EQ(cursor.y, -6);
    user::SetCursorPos(1, 2);
    user::GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 1);
}

}  // namespace
}  // namespace user_test
