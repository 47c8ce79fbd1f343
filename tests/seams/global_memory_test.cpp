// Movable global memory with lock counts, in which the control keeps its
// records and blocks.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/common/kernel/kernel.h"

namespace {

namespace k = platform::kernel;

// The reset also frees what a test leaves allocated and turns strict mode back on after the test
// that switches it off.
class GlobalMemory : public testing::Test {
protected:
    void SetUp() override { k::Reset(true); }
    void TearDown() override { k::Reset(true); }
};

TEST_F(GlobalMemory, ZeroInitialisedBlockOfTheAskedSize) {
    HGLOBAL h = k::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 50002);
    ASSERT_NE(h, 0);
    EXPECT_EQ(k::GlobalSize(h), 50002u);
    auto* bytes = static_cast<BYTE*>(k::GlobalLock(h));
    // ASSERT stops at the first byte that is not zero instead of reporting thousands.
    for (DWORD i = 0; i < 50002; ++i) ASSERT_EQ(bytes[i], 0) << i;
    k::GlobalUnlock(h);
    EXPECT_EQ(k::GlobalFree(h), 0);
    EXPECT_EQ(k::GlobalBlockCount(), 0u);
}

// 0x10001 is 65537, one byte more than 64 KB. Refusal is a handle of 0.
TEST_F(GlobalMemory, RefusesEmptyAndOversizedBlocks) {
    EXPECT_EQ(k::GlobalAlloc(GMEM_MOVEABLE, 0), 0);
    EXPECT_EQ(k::GlobalAlloc(GMEM_MOVEABLE, 0x10001), 0);
}

// The count goes 2, 1, 0: the first unlock answers nonzero as one lock remains, the second 0. A
// further unlock leaves the count at 0 and does not take it below.
TEST_F(GlobalMemory, LockCountsNestAndUnlockAnswersWhetherStillLocked) {
    HGLOBAL h = k::GlobalAlloc(GMEM_MOVEABLE, 16);
    void* first = k::GlobalLock(h);
    EXPECT_EQ(k::GlobalLock(h), first);
    EXPECT_EQ(k::GlobalLockCount(h), 2);
    EXPECT_NE(k::GlobalUnlock(h), 0);
    EXPECT_EQ(k::GlobalUnlock(h), 0);
    EXPECT_EQ(k::GlobalLockCount(h), 0);
    EXPECT_EQ(k::GlobalUnlock(h), 0) << "unlocking an unlocked block changes nothing";
}

TEST_F(GlobalMemory, StrictModeMovesTheBytesAtTheLastUnlockAndKeepsThem) {
    HGLOBAL h = k::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 64);
    auto* before = static_cast<char*>(k::GlobalLock(h));
    std::strcpy(before, "kept across the move");
    k::GlobalUnlock(h);
    // The pointer of the first lock ended with its unlock, so the text is read through a new one.
    auto* after = static_cast<char*>(k::GlobalLock(h));
    EXPECT_STREQ(after, "kept across the move");
    EXPECT_EQ(k::MapSL(k::GlobalSegPtr(h), 64), after) << "the far address follows the bytes";
    k::GlobalUnlock(h);
}

TEST_F(GlobalMemory, WithoutStrictModeAnUnlockedBlockStays) {
    k::SetStrictMode(false);
    HGLOBAL h = k::GlobalAlloc(GMEM_MOVEABLE, 64);
    void* before = k::GlobalLock(h);
    k::GlobalUnlock(h);
    EXPECT_EQ(k::GlobalLock(h), before);
    k::GlobalUnlock(h);
}

// Leaving out GMEM_MOVEABLE makes the block fixed. Neither the last unlock in strict mode nor an
// explicit GlobalMove may change its address.
TEST_F(GlobalMemory, FixedBlocksNeverMove) {
    HGLOBAL h = k::GlobalAlloc(GMEM_ZEROINIT, 64);
    void* before = k::GlobalLock(h);
    k::GlobalUnlock(h);
    k::GlobalMove(h);
    EXPECT_EQ(k::GlobalLock(h), before);
    k::GlobalUnlock(h);
}

// Success is 0 and failure gives the handle back, so a second free is reported without a fault.
TEST_F(GlobalMemory, FreeAnswersTheHandleWhenItIsNoBlock) {
    HGLOBAL h = k::GlobalAlloc(GMEM_MOVEABLE, 8);
    EXPECT_EQ(k::GlobalFree(h), 0);
    EXPECT_EQ(k::GlobalFree(h), h);
    EXPECT_FALSE(k::IsGlobalHandle(h));
}

// 0, and a handle of a live block's index with other low bits, name no block.
TEST_F(GlobalMemory, OnlyALiveBlocksOwnHandleNamesIt) {
    const HGLOBAL live = k::GlobalAlloc(GMEM_MOVEABLE, 8);
    // The handle's own low bits are neither all clear nor all set, so each variant differs from
    // it.
    for (const HGLOBAL other : {HGLOBAL{0}, HGLOBAL{6}, HGLOBAL(live & ~7u), HGLOBAL(live ^ 4u), HGLOBAL(live | 7u)}) {
        EXPECT_FALSE(k::IsGlobalHandle(other)) << std::hex << other;
        EXPECT_EQ(k::GlobalSize(other), 0u) << std::hex << other;
    }
    EXPECT_TRUE(k::IsGlobalHandle(live));
    k::GlobalFree(live);
}

using GlobalMemoryDeathTest = GlobalMemory;

// Unlike GlobalFree, GlobalLock ends the program on a handle that names no block. The far
// address's selector is a separate number and cannot stand in for the handle.
TEST_F(GlobalMemoryDeathTest, StaleAndForeignHandlesAreNotFollowed) {
    HGLOBAL h = k::GlobalAlloc(GMEM_MOVEABLE, 8);
    k::GlobalFree(h);
    EXPECT_DEATH(k::GlobalLock(h), "GlobalLock with .*no global memory handle");
    HGLOBAL live = k::GlobalAlloc(GMEM_MOVEABLE, 8);
    WORD selector = HIWORD(k::GlobalSegPtr(live));
    EXPECT_DEATH(k::GlobalLock(selector), "no global memory handle") << "a selector is no handle";
}

#if defined(__SANITIZE_ADDRESS__)
// In strict mode the last unlock releases the old bytes, so the late write hits freed memory.
// Volatile keeps the compiler from dropping that write.
TEST_F(GlobalMemoryDeathTest, AnAddressKeptAcrossAnUnlockFailsUnderTheSanitizer) {
    HGLOBAL h = k::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 64);
    auto* kept = static_cast<volatile BYTE*>(k::GlobalLock(h));
    k::GlobalUnlock(h);
    EXPECT_DEATH(kept[0] = 1, "heap-use-after-free");
}
#else
// The same test name exists in both builds, and here it reports itself as skipped, since a write
// to freed memory need not fail without the sanitizer.
TEST_F(GlobalMemoryDeathTest, AnAddressKeptAcrossAnUnlockFailsUnderTheSanitizer) {
    GTEST_SKIP() << "shown by the sanitizer build (scripts/test.sh --sanitize)";
}
#endif

}  // namespace
