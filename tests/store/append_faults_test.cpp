// Appends when the list file fails: the refused line is not added, the list
// stays as it was, and once the disk recovers later lines follow as if the
// failure had never been.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/errors.h"
#include "store/line_store.h"
#include "support/called_from.h"
#include "support/case_names.h"
#include "support/store_fixture.h"

namespace {

using test_support::PrintTo;

using Call = FaultyFileSystem::Call;

// Drives appends into chosen file failures and checks what is left behind. A test fills the list
// through the fixture, installs a predicate in files.fails that picks calls by kind, position and
// length, and then expects an append or a flush to fail. Setting files.fails back to nullptr lets
// the disk recover, after which the same line is offered again. Most results are compared byte for
// byte with CleanFile, which builds the same list without a failure.
class AppendFaults : public StoreTest {
protected:
    // The file as it must be after appending lines 0 to count - 1 with no failure.
    std::string CleanFile(LONG count, test_support::Caller caller = test_support::Caller::current()) {
        const test_support::CalledFrom trace(caller, "CleanFile");
        // Nothing names this object again, so it can act only by existing. It must outlive the
        // appends and the reading of the bytes below.
        FaultyFileSystem cleanFiles;
        HCTL clean = 0;
        EXPECT_EQ(CreateControl(0x0700, &clean), 0);
        for (LONG index = 0; index < count; ++index) {
            EXPECT_EQ(AppendLine(ControlRef(0x0700, clean), LineText(index).c_str()), 0);
        }
        // Lines may still be buffered, so they are written out before the file is read. The bytes
        // are copied into a string before the store closes, so the result does not depend on the
        // file afterwards.
        FlushLineStore(*host.Record(clean));
        std::string bytes = FileBytes(host.Record(clean)->TempFileName);
        CloseLineStore(*host.Record(clean));
        return bytes;
    }

    void FailWritesAt(std::int64_t position) {
        // Matches only a write that starts exactly at the position. With 0 the write of block 0
        // fails while texts further on still go through. The position is captured by value because
        // the predicate runs after this function has returned.
        files.fails = [position](Call call, std::int64_t at, std::size_t) {
            return call == Call::Write && at == position;
        };
    }
    void FailWritesFrom(std::int64_t position) {
        files.fails = [position](Call call, std::int64_t at, std::size_t count) {
            // Fails a write that reaches past the position, even one that starts before it. With
            // position 120, 50 bytes at 100 end at 150 and fail, while 20 bytes at 100 end at 120
            // and pass.
            return call == Call::Write && at + static_cast<std::int64_t>(count) > position;
        };
    }

    // Refused with 30001 and its text; the list as it was.
    void ExpectRefused(LONG index, test_support::Caller caller = test_support::Caller::current()) {
        const test_support::CalledFrom trace(caller, "ExpectRefused");
        // Read before the append, so that the last check compares against the count the refused
        // line found.
        const LONG count = Record()->ListCount;
        EXPECT_EQ(Append(LineText(index)), ERR_WRITE_LIST_FILE);
        EXPECT_EQ(host.errors.back(), (std::pair<WORD, std::string>{30001, "Unable to Write List File"}));
        EXPECT_EQ(Field(Record()->ListCount), count);
    }
};

TEST_F(AppendFaults, AFailedTextWriteAddsNoLineAndLeavesNoGap) {
    files.canReserve = false;  // every text written at once
    AppendLines(0, 10);
    FailWritesFrom(0);
    ExpectRefused(10);
    EXPECT_EQ(Field(Record()->LastBlockFill), 10);
    // Slot 10 is the one the refused line would have taken. An offset left there would make an
    // unused slot look filled.
    EXPECT_EQ(Field(Buffer().LineOffset[10]), 0);
    files.fails = nullptr;
    AppendLines(10, 5);
    EXPECT_TRUE(SameBytes(ListFileBytes(), CleanFile(15)));
}

TEST_F(AppendFaults, AFailedRolloverWriteOfTheFullBlockAddsNoBlock) {
    AppendLines(0, 5000);
    FailWritesAt(0);
    ExpectRefused(5000);
    EXPECT_EQ(Field(Record()->LastBlock), 0);
    EXPECT_EQ(Field(Record()->CurrentBlock), 0);
    EXPECT_EQ(Field(Record()->LastBlockFill), 5000);
    EXPECT_EQ(Field(Buffer().BlockDirty), 1) << "its stored copy may be torn";
    files.fails = nullptr;
    AppendLines(5000, 2);
    EXPECT_TRUE(SameBytes(ListFileBytes(), CleanFile(5002)));
}

TEST_F(AppendFaults, AFailedWriteOfTheNewBlockGivesTheRolloverUp) {
    AppendLines(0, 5000);
    // Flushing first makes the file's size the place where the next block will go. Otherwise
    // buffered text would still move the end.
    ASSERT_TRUE(FlushLineStore(*Record()));
    const std::int64_t end = static_cast<std::int64_t>(FileBytes(Record()->TempFileName).size());
    FailWritesAt(end);
    ExpectRefused(5000);
    EXPECT_EQ(Field(Record()->LastBlock), 0);
    EXPECT_EQ(Field(Record()->LastBlockFill), 5000);
    EXPECT_EQ(Field(Record()->CurrentBlock), NO_BLOCK) << "the buffer holds the given-up block";
    files.fails = nullptr;
    AppendLines(5000, 2);
    EXPECT_TRUE(SameBytes(ListFileBytes(), CleanFile(5002)));
    EXPECT_EQ(Fetch(4999), LineText(4999));
}

TEST_F(AppendFaults, AFailedTextAfterANewBlockGivesTheRolloverUp) {
    files.canReserve = false;
    AppendLines(0, 5000);
    // The new block goes at the file's end and its first text right behind it. The block's write
    // ends exactly at textStart and so passes; the text's write is the first to reach beyond it.
    // No flush is needed for the size, as texts are written at once here.
    const std::int64_t textStart = static_cast<std::int64_t>(FileBytes(Record()->TempFileName).size()) + BLOCK_BYTES;
    FailWritesFrom(textStart);
    ExpectRefused(5000);
    EXPECT_EQ(Field(Record()->LastBlock), 0);
    EXPECT_EQ(Field(Record()->LastBlockFill), 5000);
    files.fails = nullptr;
    AppendLines(5000, 2);
    EXPECT_TRUE(SameBytes(ListFileBytes(), CleanFile(5002)));
}

TEST_F(AppendFaults, AFailedPageInOfTheLastBlockAddsNoLine) {
    AppendLines(0, 5001);
    // Makes block 0 current, so the next append has to read block 1 back before it can use slot 1.
    // That read is the one made to fail.
    ASSERT_TRUE(PageIn(0, 0));
    const LONG block1 = Record()->BlockPos[1];
    files.fails = [block1](Call call, std::int64_t at, std::size_t) { return call == Call::Read && at == block1; };
    ExpectRefused(5001);
    files.fails = nullptr;
    AppendLines(5001, 1);
    EXPECT_EQ(Field(Record()->ListCount), 5002);
    // The first line, the two lines on either side of the block boundary, and the line that was
    // refused once.
    for (LONG index : {0, 4999, 5000, 5001}) {
        EXPECT_EQ(Fetch(index), LineText(index));
    }
}

TEST_F(AppendFaults, BufferedLinesThatCannotBeWrittenYetStayBuffered) {
    AppendLines(0, 100);
    files.fails = [](Call call, std::int64_t, std::size_t) { return call == Call::Write; };
    // A failed flush must report false and keep what it could not write. Were the buffer marked as
    // written, the comparison after the recovery would miss lines.
    EXPECT_FALSE(FlushLineStore(*Record()));
    files.fails = nullptr;
    EXPECT_TRUE(SameBytes(ListFileBytes(), CleanFile(100)));
}

// The disk fills up in the middle of a long run of appends, with and without
// space reserved ahead.
struct Room {
    const char* name;
    bool reserved;

    std::string Description() const { return reserved ? "space reserved" : "written through"; }
};

class DiskFull : public AppendFaults, public testing::WithParamInterface<Room> {};

TEST_P(DiskFull, EveryLineAnswered0ReadsBackAndFromTheFirstRefusalAllAreRefused) {
    files.canReserve = GetParam().reserved;
    files.freeBytes = 1'300'000;
    // Far more lines than the free bytes can hold. If none were refused, firstRefused would stay
    // -1 and the ASSERT_GT after the loop would fail.
    constexpr LONG attempts = 120'000;
    LONG firstRefused = -1;
    for (LONG index = 0; index < attempts; ++index) {
        const LONG answer = Append(LineText(index));
        if (answer != 0 && firstRefused < 0) {
            firstRefused = index;
        }
        ASSERT_EQ(answer, firstRefused < 0 ? 0 : ERR_WRITE_LIST_FILE) << "line " << index;
    }
    ASSERT_GT(firstRefused, 0);
    EXPECT_EQ(host.errors.front(), (std::pair<WORD, std::string>{30001, "Unable to Write List File"}));
    EXPECT_EQ(Field(Record()->ListCount), firstRefused);
    for (LONG index = 0; index < firstRefused; ++index) {
        ASSERT_EQ(Fetch(index), LineText(index)) << "line " << index;
    }

    files.freeBytes.reset();  // the disk recovers
    AppendLines(firstRefused, 10);
    // Ten lines on either side of the join, to show that the refusals left no gap and shifted no
    // line.
    for (LONG index = firstRefused - 10; index < firstRefused + 10; ++index) {
        ASSERT_EQ(Fetch(index), LineText(index)) << "line " << index;
    }
}

INSTANTIATE_TEST_SUITE_P(AppendFaults, DiskFull,
                         testing::Values(Room{"WrittenThrough", false}, Room{"SpaceReserved", true}),
                         test_support::CaseNames{});

}  // namespace
