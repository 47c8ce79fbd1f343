// PageInBlock: which block it makes current, what it reads and writes, and
// what a failed write-back or read leaves behind.
#include <gtest/gtest.h>

#include <string>

#include "store/line_store.h"
#include "support/called_from.h"
#include "support/case_names.h"
#include "support/store_fixture.h"

namespace {

using test_support::PrintTo;

using Call = FaultyFileSystem::Call;

// Fills lists of several blocks and moves the single block buffer between them with PageIn. The
// record's CurrentBlock says which block the buffer holds, so the tests check it together with the
// buffer's contents. Changing blocks takes two steps, writing a dirty block back and then reading
// the wanted one, and each step is made to fail in turn. Afterwards the lines are fetched again to
// show that nothing was lost.
class BlockPaging : public StoreTest {
protected:
    // Blocks 0 to 3, the last holding one line.
    void FillFourBlocks() { AppendLines(0, 15001); }
    void ExpectEveryLineReadsBack(LONG count, test_support::Caller caller = test_support::Caller::current()) {
        const test_support::CalledFrom trace(caller, "ExpectEveryLineReadsBack");
        for (LONG index = 0; index < count; index += 997) {
            ASSERT_EQ(Fetch(index), LineText(index)) << "line " << index;
        }
        ASSERT_EQ(Fetch(count - 1), LineText(count - 1));
    }
};

// The two arguments given to PageIn and the block that must be current afterwards.
struct PageCase {
    LONG block;
    LONG line;
    INT16 current;

    std::string Name() const { return "Block" + std::to_string(block) + "Line" + std::to_string(line); }
    std::string Description() const { return "block " + std::to_string(block) + " line " + std::to_string(line); }
};

class BlockChoice : public BlockPaging, public testing::WithParamInterface<PageCase> {};

TEST_P(BlockChoice, BlockZeroStandsForTheBlockOfTheLine) {
    FillFourBlocks();
    ASSERT_TRUE(PageIn(GetParam().block, GetParam().line));
    EXPECT_EQ(Field(Record()->CurrentBlock), GetParam().current);
    // A block's first text lies directly behind the block itself. The first offset therefore
    // proves that the buffer really holds this block, not only that the record says so.
    EXPECT_EQ(Field(Buffer().LineOffset[0]), Record()->BlockPos[GetParam().current] + static_cast<LONG>(BLOCK_BYTES));
}

INSTANTIATE_TEST_SUITE_P(PageInBlock, BlockChoice,
                         testing::Values(PageCase{0, 0, 0}, PageCase{0, 4999, 0}, PageCase{0, 7500, 1},
                                         PageCase{3, 0, 3}, PageCase{2, 12345, 2}),
                         test_support::CaseNames{});

TEST_F(BlockPaging, TheCurrentBlockCostsNoFileAccessEvenWhenDirty) {
    AppendLines(0, 10);
    ASSERT_EQ(Field(Buffer().BlockDirty), 1);
    files.calls.clear();
    EXPECT_TRUE(PageIn(0, 9));
    EXPECT_EQ(files.CallCount(), 0);
}

TEST_F(BlockPaging, ABlockThatDoesNotExistIsRefusedWithoutFileAccess) {
    AppendLines(0, 5001);
    files.calls.clear();
    // Two blocks exist, 0 and 1, so block 2 is the first that is missing. MAX_BLOCKS lies one past
    // the last block number a list can have.
    EXPECT_FALSE(PageIn(2, 0));
    EXPECT_FALSE(PageIn(0, -LINES_PER_BLOCK));  // block -1
    EXPECT_FALSE(PageIn(MAX_BLOCKS, 0));
    EXPECT_EQ(files.CallCount(), 0);
    EXPECT_EQ(Field(Record()->CurrentBlock), 1);
}

TEST_F(BlockPaging, AFailedWriteBackKeepsTheBlockDirtyInTheBuffer) {
    FillFourBlocks();
    const LONG block3 = Record()->BlockPos[3];
    files.fails = [block3](Call call, std::int64_t position, std::size_t) {
        return call == Call::Write && position == block3;
    };
    EXPECT_FALSE(PageIn(0, 0));
    EXPECT_EQ(Field(Record()->CurrentBlock), 3);
    EXPECT_EQ(Field(Buffer().BlockDirty), 1);

    files.fails = nullptr;  // the disk recovers
    EXPECT_TRUE(PageIn(0, 0));
    ExpectEveryLineReadsBack(15001);
}

TEST_F(BlockPaging, AFailedReadLeavesTheRecordNamingNoBlock) {
    FillFourBlocks();
    const LONG block0 = Record()->BlockPos[0];
    files.fails = [block0](Call call, std::int64_t position, std::size_t) {
        return call == Call::Read && position == block0;
    };
    EXPECT_FALSE(PageIn(0, 0));
    // The failed read may have overwritten part of the buffer, so it can no longer pass for block
    // 3 or for block 0.
    EXPECT_EQ(Field(Record()->CurrentBlock), NO_BLOCK);
    EXPECT_FALSE(PageIn(0, -LINES_PER_BLOCK)) << "no block is held, not even block -1";

    files.fails = nullptr;
    files.calls.clear();
    // Block 3 was written back before the read; the torn buffer is not.
    EXPECT_TRUE(PageIn(3, 0));
    EXPECT_EQ(files.calls[Call::Write], 0);
    ExpectEveryLineReadsBack(15001);
    EXPECT_EQ(Append("after"), 0);
    EXPECT_EQ(Fetch(15001), "after");
}

TEST_F(BlockPaging, ReadsCutShortAreCompletedByAskingForTheRest) {
    AppendLines(0, 5001);
    // At most 1000 bytes come back per read, far less than a block with its 5000 slots. The limit
    // is lifted again before the lines are checked.
    files.readLimit = 1000;
    EXPECT_TRUE(PageIn(0, 0));
    files.readLimit.reset();
    ExpectEveryLineReadsBack(5001);
}

// Unlike a read that is merely cut short, here the file ends and asking again brings nothing more.
// The page-in must give up instead of repeating the read, and name no block.
TEST_F(BlockPaging, AReadThatEndsEarlyFails) {
    AppendLines(0, 5001);
    Record()->BlockPos[0] = Record()->BlockPos[1] + 100;  // fewer than a block's bytes lie there
    EXPECT_FALSE(PageIn(0, 0));
    EXPECT_EQ(Field(Record()->CurrentBlock), NO_BLOCK);
}

}  // namespace
