// The platform object: both seams installed and put back, and each call of
// the window seam reaching the platform's KERNEL, USER or GDI.
#include "platform/common/platform.h"

#include <gtest/gtest.h>

#include "platform/common/gdi/gdi.h"
#include "platform/common/kernel/kernel.h"
#include "platform/common/user/user.h"
#include "support/platform_fixture.h"

namespace {

namespace kernel = platform::kernel;

// The inner block ends the platform's life before the last two checks, so that they see what its
// destructor put back.
TEST(Platform, InstallsBothSeamsAndPutsBackWhatItFound) {
    {
        platform::Platform platform;
        EXPECT_EQ(&InstalledHostServices(), &platform.Host());
        EXPECT_NE(dynamic_cast<platform::PlatformWindowSystem*>(&InstalledWindowSystem()), nullptr);
        EXPECT_TRUE(kernel::StrictMode());
    }
    // Installing answers what was installed before. A null answer means nothing was, as before the
    // platform was made.
    EXPECT_EQ(InstallHostServices(nullptr), nullptr);
    EXPECT_EQ(InstallWindowSystem(nullptr), nullptr);
}

TEST(Platform, StrictModeCanBeLeftOff) {
    platform::Platform platform(false);
    EXPECT_FALSE(kernel::StrictMode());
}

TEST(Platform, EachPlatformStartsFresh) {
    DWORD blocks;
    {
        platform::Platform platform;
        blocks = kernel::GlobalBlockCount();
        // This block is never freed by the test. The count on the second platform must still equal
        // the one taken at the start of the first.
        GlobalAlloc(GMEM_MOVEABLE, 16);
    }
    platform::Platform platform;
    EXPECT_EQ(kernel::GlobalBlockCount(), blocks);
}

// The seam's calls reach the platform's KERNEL, USER and GDI.
using WindowSystemSeam = PlatformTest;

TEST_F(WindowSystemSeam, MemoryCallsReachTheKernel) {
    // The unqualified calls go through the seam, while those under kernel:: ask the platform
    // directly. Agreement between the two shows that the seam reached it.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 32);
    EXPECT_TRUE(kernel::IsGlobalHandle(block));
    GlobalLock(block);
    EXPECT_EQ(kernel::GlobalLockCount(block), 1);
    GlobalUnlock(block);
    EXPECT_EQ(kernel::GlobalLockCount(block), 0);
    GlobalFree(block);
    EXPECT_FALSE(kernel::IsGlobalHandle(block));
    EXPECT_EQ(lstrlen("seven.."), 7);
}

TEST_F(WindowSystemSeam, WindowCallsReachUser) {
    HWND form = host_.CreateForm(0, 0, 200, 100);
    // The range runs backwards, from 0 to -5, so reading -5 back shows that the sign survives the
    // trip through the seam.
    SetScrollRange(form, SB_VERT, 0, -5, 0);
    SetScrollPos(form, SB_VERT, 3, 0);
    // Both start at 1, a value not in the range set above, so that -5 in the second can only have
    // been written by the call.
    INT16 low = 1, high = 1;
    GetScrollRange(form, SB_VERT, &low, &high);
    EXPECT_EQ(high, -5);
    EXPECT_EQ(GetScrollPos(form, SB_VERT), 3);
    EXPECT_EQ(platform::user::GetScrollBarState(form, SB_VERT).maxPos, -5);
    SetFocus(form);
    EXPECT_EQ(platform::user::GetFocus(), form);
    platform::user::SetKeyState(VK_SHIFT, true);
    EXPECT_NE(GetKeyState(VK_SHIFT) & 0x8000, 0);
}

TEST_F(WindowSystemSeam, DrawingCallsReachGdi) {
    HWND form = host_.CreateForm(0, 0, 200, 100);
    HDC context = GetDC(form);
    HBRUSH brush = CreateSolidBrush(RGB(10, 20, 30));
    RECT cell;
    SetRect(&cell, 2, 2, 6, 6);
    FillRect(context, &cell, brush);
    // The pixel (5, 5) is the last one inside the rectangle, whose right and bottom edges at 6 are
    // not filled.
    EXPECT_EQ(platform::gdi::GetPixel(context, 5, 5), RGB(10, 20, 30));
    EXPECT_EQ(ReleaseDC(form, context), 1);
    EXPECT_TRUE(DeleteObject(brush));
}

}  // namespace
