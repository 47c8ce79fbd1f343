// Far addresses as the control and the host pass them: resolved within
// their segment, and a protection fault outside it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/common/kernel/kernel.h"

namespace {

namespace k = platform::kernel;

// Resetting on both sides gives each test a full set of selectors, even after one that leaves
// addresses mapped.
class FarAddress : public testing::Test {
protected:
    void SetUp() override { k::Reset(true); }
    void TearDown() override { k::Reset(true); }
};

TEST_F(FarAddress, ResolvesWithinItsSegment) {
    char bytes[16] = "far";
    SEGPTR address = k::MapLS(bytes, sizeof bytes);
    EXPECT_EQ(LOWORD(address), 0);
    EXPECT_EQ(k::MapSL(address, 16), bytes);
    // Offset 15 plus 1 byte ends exactly at the segment's 16, the last range that still fits.
    EXPECT_EQ(k::MapSL(address + 15, 1), bytes + 15);
    EXPECT_STREQ(k::MapSLString(address), "far");
    k::UnMapLS(address);
}

TEST_F(FarAddress, ATextResolvesWithTheLengthBeforeItsZero) {
    char bytes[8] = {'a', 'b', 'c', 0, 'd', 'e', 'f', 0};
    const SEGPTR address = k::MapLS(bytes, sizeof bytes);
    struct Case {
        WORD offset;
        DWORD length;
    };
    // Offset 3 points at a zero and gives an empty text, while 4 starts a new text behind it.
    // Offset 7 is the last byte of the segment.
    for (const Case c : {Case{0, 3}, Case{3, 0}, Case{4, 3}, Case{7, 0}}) {
        // 99 is no expected length, so a call that leaves the variable unwritten shows.
        DWORD length = 99;
        EXPECT_EQ(k::MapSLText(address + c.offset, &length), bytes + c.offset) << "at offset " << c.offset;
        EXPECT_EQ(length, c.length) << "at offset " << c.offset;
    }
    k::UnMapLS(address);
}

TEST_F(FarAddress, NullPointerMapsToTheNullAddress) {
    EXPECT_EQ(k::MapLS(nullptr, 4), 0u);
}

using FarAddressDeathTest = FarAddress;

// Offset and length count together: 0 + 17 and 16 + 1 both pass the 16 bytes. EXPECT_DEATH runs
// its statement in a child process, so the mapping survives here for the next check.
TEST_F(FarAddressDeathTest, OutsideItsSegmentIsAProtectionFault) {
    char bytes[16] = {};
    SEGPTR address = k::MapLS(bytes, sizeof bytes);
    EXPECT_DEATH(k::MapSL(address, 17), "general protection fault: 17 bytes at .* outside the segment of 16");
    EXPECT_DEATH(k::MapSL(address + 16, 1), "outside the segment");
    EXPECT_DEATH(k::MapSL(0, 1), "no such segment");
}

// A selector of the same index with other low bits, and one of index 0, name no segment.
TEST_F(FarAddressDeathTest, OnlyTheSelectorItselfNamesItsSegment) {
    char bytes[4] = {};
    const WORD selector = HIWORD(k::MapLS(bytes, sizeof bytes));
    // The first clears the three low bits, the next two flip one bit each, and 7 is index 0 with
    // all three set.
    for (const WORD other : {WORD(selector & ~7u), WORD(selector ^ 1u), WORD(selector ^ 4u), WORD{7}}) {
        EXPECT_DEATH(k::MapSL(MAKELONG(0, other), 1), "no such segment") << std::hex << other;
    }
}

// The search for the zero must stop at the segment's end instead of reading on behind the array.
TEST_F(FarAddressDeathTest, ATextWithoutTerminatorInItsSegmentIsAProtectionFault) {
    char bytes[4] = {'a', 'b', 'c', 'd'};
    SEGPTR address = k::MapLS(bytes, sizeof bytes);
    EXPECT_DEATH(k::MapSLString(address), "has no terminator");
}

TEST_F(FarAddressDeathTest, AnUnmappedAddressIsAProtectionFault) {
    char bytes[4] = {};
    SEGPTR address = k::MapLS(bytes, sizeof bytes);
    k::UnMapLS(address);
    EXPECT_DEATH(k::MapSL(address, 1), "no such segment");
    EXPECT_DEATH(k::UnMapLS(address), "not allocated");
}

// A selector just freed is not handed out while others are free, so a stale address does not soon
// name a new block.
TEST_F(FarAddress, FreedSelectorsAreReusedOnlyAfterAllOthers) {
    char bytes[4] = {};
    SEGPTR first = k::MapLS(bytes, sizeof bytes);
    k::UnMapLS(first);
    SEGPTR second = k::MapLS(bytes, sizeof bytes);
    EXPECT_NE(HIWORD(first), HIWORD(second));
    k::UnMapLS(second);
}

// The selector's 13 index bits reach 8191 selectors after the null one.
TEST_F(FarAddress, SelectorsRunOutAtTheLastIndexAndComeBackOldestFreedFirst) {
    char bytes[4] = {};
    std::vector<SEGPTR> taken;
    // Running out is answered with 0, not with a fault, which ends the loop.
    for (SEGPTR address = k::MapLS(bytes, sizeof bytes); address != 0; address = k::MapLS(bytes, sizeof bytes)) {
        taken.push_back(address);
    }
    ASSERT_EQ(taken.size(), 0x1FFFu);
    // Index 8191 with its three low bits set is 8191 x 8 + 7 = 65535.
    EXPECT_EQ(HIWORD(taken.back()), 0xFFFF);
    EXPECT_EQ(k::MapSL(taken.back(), 4), bytes);
    // Freed as 7 then 3, they return in that order and not by index. After both are taken the
    // supply is empty again.
    k::UnMapLS(taken[7]);
    k::UnMapLS(taken[3]);
    EXPECT_EQ(k::MapLS(bytes, sizeof bytes), taken[7]);
    EXPECT_EQ(k::MapLS(bytes, sizeof bytes), taken[3]);
    EXPECT_EQ(k::MapLS(bytes, sizeof bytes), 0u);
    // Drops the mappings in one step, and numbering starts again at the first selector.
    k::Reset(true);
    EXPECT_EQ(k::MapLS(bytes, sizeof bytes), taken.front());
}

}  // namespace
