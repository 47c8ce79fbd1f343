// The list file's bytes: block 0 at position 0, then the texts each with one
// line feed, the record of block k just before the text of line 5000 k.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/store_fixture.h"

namespace {

// The tests build the expected file from scratch beside the store and compare all of it, so a
// stray byte anywhere fails. Texts are added first and block records put in place afterwards,
// because a block holds the offsets of texts that come after it.
class ListFileLayout : public StoreTest {
protected:
    // Adds the texts of the lines to the expected file, noting where each starts.
    static std::vector<LONG> AddTexts(std::string* file, LONG first, LONG count) {
        std::vector<LONG> offsets;
        for (LONG index = first; index < first + count; ++index) {
            offsets.push_back(static_cast<LONG>(file->size()));
            *file += LineText(index) + "\n";
        }
        return offsets;
    }

    // Block 0's stored copy goes in place once its offsets are known.
    static void PutBlock(std::string* file, std::size_t position, const std::vector<LONG>& offsets, WORD dirty) {
        // Overwrites the placeholder of the same size, so the offsets already noted stay right.
        file->replace(position, BLOCK_BYTES, BlockBytes(offsets, dirty));
    }
};

TEST_F(ListFileLayout, OpenStoreHoldsOnlyAnEmptyBlockZero) {
    EXPECT_TRUE(SameBytes(ListFileBytes(), std::string(BLOCK_BYTES, '\0')));
    EXPECT_EQ(Field(Record()->BlockPos[0]), 0);
    EXPECT_EQ(Field(Record()->ListCount), 0);
}

TEST_F(ListFileLayout, FirstLineFollowsBlockZeroWhoseStoredCopyStaysEmpty) {
    AppendLines(0, 1);
    EXPECT_TRUE(SameBytes(ListFileBytes(), std::string(BLOCK_BYTES, '\0') + "line 0\n"));
    const BlockRecord buffer = Buffer();
    // Offsets count from the start of the file, not from the end of the block record.
    EXPECT_EQ(Field(buffer.LineOffset[0]), static_cast<LONG>(BLOCK_BYTES));
    // The offset is so far only in the buffer. The flag tells that the stored copy is behind.
    EXPECT_EQ(Field(buffer.BlockDirty), 1);
}

TEST_F(ListFileLayout, AFullBlockZeroIsStillOnlyInTheBuffer) {
    AppendLines(0, 5000);
    std::string expected(BLOCK_BYTES, '\0');
    const std::vector<LONG> offsets = AddTexts(&expected, 0, 5000);
    EXPECT_TRUE(SameBytes(ListFileBytes(), expected));
    // A full block does not start the next one. With 5000 lines the last block is still 0, and
    // block 1 comes with the line after.
    EXPECT_EQ(Field(Record()->LastBlock), 0);
    EXPECT_EQ(Field(Record()->LastBlockFill), 5000);
    EXPECT_EQ(Field(Buffer().LineOffset[4999]), offsets.back());
}

TEST_F(ListFileLayout, Line5001WritesBlockZeroAsItIsThenAddsBlockOneBeforeItsText) {
    AppendLines(0, 5001);
    std::string expected(BLOCK_BYTES, '\0');
    const std::vector<LONG> offsets0 = AddTexts(&expected, 0, 5000);
    PutBlock(&expected, 0, offsets0, 1);  // written by the rollover with its dirty flag
    const auto block1 = static_cast<LONG>(expected.size());
    expected += BlockBytes({}, 0);
    AddTexts(&expected, 5000, 1);
    EXPECT_TRUE(SameBytes(ListFileBytes(), expected));
    EXPECT_EQ(Field(Record()->BlockPos[1]), block1);
    EXPECT_EQ(Field(Record()->LastBlock), 1);
    EXPECT_EQ(Field(Record()->CurrentBlock), 1);
    EXPECT_EQ(Field(Record()->LastBlockFill), 1);
    EXPECT_EQ(Field(Buffer().LineOffset[0]), block1 + static_cast<LONG>(BLOCK_BYTES));
}

TEST_F(ListFileLayout, Line10001AddsBlockTwoAfterTheTextsOfBlockOne) {
    AppendLines(0, 10001);
    std::string expected(BLOCK_BYTES, '\0');
    const std::vector<LONG> offsets0 = AddTexts(&expected, 0, 5000);
    PutBlock(&expected, 0, offsets0, 1);
    const std::size_t block1 = expected.size();
    expected += BlockBytes({}, 0);
    const std::vector<LONG> offsets1 = AddTexts(&expected, 5000, 5000);
    PutBlock(&expected, block1, offsets1, 1);
    const auto block2 = static_cast<LONG>(expected.size());
    expected += BlockBytes({}, 0);
    AddTexts(&expected, 10000, 1);
    EXPECT_TRUE(SameBytes(ListFileBytes(), expected));
    EXPECT_EQ(Field(Record()->BlockPos[2]), block2);
    EXPECT_EQ(Field(Record()->ListCount), 10001);
    EXPECT_EQ(Field(Record()->LastBlock), 2);
    EXPECT_EQ(Field(Record()->LastBlockFill), 1);
}

TEST_F(ListFileLayout, PagingADirtyBlockAwayWritesItAtItsPositionWithFlagZero) {
    AppendLines(0, 5001);
    std::string expected(BLOCK_BYTES, '\0');
    const std::vector<LONG> offsets0 = AddTexts(&expected, 0, 5000);
    const std::size_t block1 = expected.size();
    expected += BlockBytes({}, 0);
    const std::vector<LONG> offsets1 = AddTexts(&expected, 5000, 1);

    // Block 1 is in the buffer and dirty, so it is written before block 0 is read over it. Paging
    // clears the flag in the copy it writes, unlike the rollover.
    ASSERT_TRUE(PageIn(0, 0));
    PutBlock(&expected, 0, offsets0, 1);
    PutBlock(&expected, block1, offsets1, 0);
    EXPECT_TRUE(SameBytes(ListFileBytes(), expected));
    EXPECT_EQ(Field(Buffer().BlockDirty), 1) << "the rollover's copy was read back with its flag";

    // Read back dirty, block 0 counts as changed and is written back too.
    ASSERT_TRUE(PageIn(1, 0));
    PutBlock(&expected, 0, offsets0, 0);
    EXPECT_TRUE(SameBytes(ListFileBytes(), expected));
}

TEST_F(ListFileLayout, PagingACleanBlockAwayWritesNothing) {
    AppendLines(0, 5001);
    // These two calls bring both stored copies to flag 0: the first writes block 1, the second
    // writes block 0, which the rollover had stored as dirty. Without them the call under test
    // would still have something to write.
    ASSERT_TRUE(PageIn(0, 0));
    ASSERT_TRUE(PageIn(1, 0));
    const std::string before = ListFileBytes();
    ASSERT_EQ(Field(Buffer().BlockDirty), 0);
    files.calls.clear();
    // With a clean block 1 in the buffer, the change to block 0 costs one read and no write.
    ASSERT_TRUE(PageIn(0, 0));
    EXPECT_EQ(files.calls[FaultyListFileSystem::Call::Write], 0);
    EXPECT_EQ(files.calls[FaultyListFileSystem::Call::Read], 1);
    EXPECT_TRUE(SameBytes(ListFileBytes(), before));
}

}  // namespace
