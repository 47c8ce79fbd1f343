// Key state and the cursor as input drivers set them and the control reads
// them back.
#include "seams/per_platform.h"
#include "seams/recording_window.h"

namespace user_test {
namespace {

using InputTest = RecordingWindowTest;

bool Down(INT16 key) {
    return (user::GetKeyState(key) & 0x8000) != 0;
}
bool Toggled(INT16 key) {
    return (user::GetKeyState(key) & 1) != 0;
}

// The high bit while held; the low bit flipped by each press, as Windows has it.
TEST_F(InputTest, KeyStateHasTheHighBitSetWhileHeldAndTheLowBitToggledByEachPress) {
    EXPECT_EQ(user::GetKeyState(VK_SHIFT), 0);
    user::SetKeyState(VK_SHIFT, true);
    EXPECT_TRUE(Down(VK_SHIFT));
    EXPECT_TRUE(Toggled(VK_SHIFT));
    user::SetKeyState(VK_SHIFT, true);  // held on: no second press
    EXPECT_TRUE(Toggled(VK_SHIFT));
    EXPECT_EQ(user::GetKeyState(VK_CONTROL), 0);
    user::SetKeyState(VK_SHIFT, false);
    EXPECT_EQ(user::GetKeyState(VK_SHIFT), 1);
    user::SetKeyState(VK_SHIFT, true);
    EXPECT_TRUE(Down(VK_SHIFT));
    EXPECT_FALSE(Toggled(VK_SHIFT));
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
    user::MouseButtonUp(1, 2);
    EXPECT_GE(user::GetKeyState(VK_LBUTTON), 0);
    user::GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 1);
    EXPECT_EQ(cursor.y, 2);
}

// Windows keeps the cursor on the screen.
TEST_F(InputTest, ACursorOffTheScreenIsKeptThereOnTheReferencePlatformOnly) {
    user::SetCursorPos(-5, -6);
    POINT cursor;
    user::GetCursorPos(&cursor);
    const seams::PerPlatform<std::array<int, 2>> where{{-5, -6}, {0, 0}};
    EXPECT_EQ((std::array<int, 2>{cursor.x, cursor.y}), where.Here());
}

}  // namespace
}  // namespace user_test
