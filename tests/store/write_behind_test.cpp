// The write-behind buffer: texts wait in it only inside reserved disk space,
// reads and block writes find them in the file, and appends make few calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/line_store.h"
#include "store/lines.h"
#include "store/list_file.h"
#include "support/store_fixture.h"

using namespace klova;

namespace {

using Call = FaultyListFileSystem::Call;

class WriteBehind : public StoreTest {
protected:
    // Reads the file by its name and not through the store, so texts that still wait in the buffer
    // are not counted.
    std::size_t FileSizeNow() const { return FileBytes(Record()->TempFileName).size(); }
};

// A hundred short texts lead to a single reservation and no write. The flush then writes them all
// in one call.
TEST_F(WriteBehind, InsideReservedSpaceTextsWaitInTheBuffer) {
    files.calls.clear();
    AppendLines(0, 100);
    EXPECT_EQ(files.calls[Call::Write], 0);
    EXPECT_EQ(files.calls[Call::Reserve], 1);
    EXPECT_EQ(FileSizeNow(), BLOCK_BYTES) << "reserving keeps the file's size";
    ASSERT_TRUE(FlushLineStore(*Record()));
    EXPECT_EQ(files.calls[Call::Write], 1);
    // Ten texts of 7 bytes and ninety of 8 make 790 bytes after block 0.
    EXPECT_EQ(FileSizeNow(), BLOCK_BYTES + 10 * 7 + 90 * 8);  // "line 0\n" to "line 99\n"
}

TEST_F(WriteBehind, WhereNoSpaceCanBeReservedEveryTextIsWrittenAtOnce) {
    files.canReserve = false;
    // The first appends let the store find out that nothing can be reserved. The calls are cleared
    // after them, so the counts cover one append in the settled state.
    AppendLines(0, 3);
    files.calls.clear();
    ASSERT_EQ(Append("written now"), 0);
    EXPECT_EQ(files.calls[Call::Write], 1);
    EXPECT_EQ(files.calls[Call::Reserve], 0) << "a file system that cannot reserve is not asked again";
    const std::string file = FileBytes(Record()->TempFileName);
    // "written now" and its line feed are 12 bytes, read here without a flush before.
    EXPECT_EQ(file.substr(file.size() - 12), "written now\n");
}

TEST_F(WriteBehind, AReadFindsTheBufferedTexts) {
    AppendLines(0, 10);
    // Fetching without a flush: the read itself must see to it that the text is in the file.
    EXPECT_EQ(Fetch(9), LineText(9));
}

TEST_F(WriteBehind, ABlockWriteFindsTheBufferedTextsWritten) {
    AppendLines(0, 5001);
    const std::size_t blockOneEnd = static_cast<std::size_t>(Record()->BlockPos[1]) + BLOCK_BYTES;
    EXPECT_EQ(FileSizeNow(), blockOneEnd);
}

TEST_F(WriteBehind, AFullBufferWritesWholeWriteUnitsAtTheirMultiples) {
    struct Write {
        std::int64_t position;
        std::size_t count;
    };
    std::vector<Write> writes;
    // The hook for failures serves as a recorder: it notes each write and returns false, so no
    // call fails.
    files.fails = [&writes](Call call, std::int64_t position, std::size_t count) {
        if (call == Call::Write) writes.push_back({position, count});
        return false;
    };
    // 99 bytes each and all different, so that a text out of place shows.
    const auto text = [](LONG line) { return LineText(line).append(99 - LineText(line).size(), '.'); };
    // 2000 texts of 100 bytes with their line feeds give 200000 bytes, enough for several full
    // buffers.
    for (LONG line = 0; line < 2000; ++line) {
        ASSERT_EQ(Append(text(line)), 0);
    }
    ASSERT_GE(writes.size(), 4u);
    constexpr std::int64_t unit = ListFile::WRITE_UNIT_BYTES;
    for (std::size_t index = 0; index < writes.size(); ++index) {
        const Write& write = writes[index];
        SCOPED_TRACE(index);
        // The first write starts behind block 0, wherever that lies, and is only asked to end on a
        // multiple of the unit. From the second on, both ends lie on one, and each write starts
        // where the one before ended.
        EXPECT_EQ((write.position + static_cast<std::int64_t>(write.count)) % unit, 0);
        if (index > 0) {
            EXPECT_EQ(write.position % unit, 0);
            EXPECT_EQ(write.position, writes[index - 1].position + static_cast<std::int64_t>(writes[index - 1].count));
        }
    }
    // The remainder may end inside a unit, so the flush comes after the writes have been checked.
    ASSERT_TRUE(FlushLineStore(*Record()));
    EXPECT_EQ(FileSizeNow(), BLOCK_BYTES + 2000 * 100);
    for (LONG line = 0; line < 2000; ++line) {
        ASSERT_EQ(Fetch(line), text(line));
    }
}

TEST_F(WriteBehind, TheLongestTextsFollowBufferedOnesWholeAndInOrder) {
    const std::string longest(MAX_LINE_BYTES, 'y');
    const std::string text(99, 'x');
    // Every hundredth text is a longest one: it meets a buffer that holds part of a write unit.
    for (int line = 0; line < 500; ++line) {
        ASSERT_EQ(Append(line % 100 == 99 ? longest : text), 0);
    }
    // Looks at a longest text, at the texts right before and after it, and at the last line of the
    // list.
    for (LONG line : {0, 98, 99, 100, 199, 499}) {
        EXPECT_EQ(Fetch(line), line % 100 == 99 ? longest : text) << line;
    }
    ASSERT_TRUE(FlushLineStore(*Record()));
    // 495 short texts of 100 bytes and five longest ones, each with its line feed: nothing lost
    // and nothing written twice.
    EXPECT_EQ(FileSizeNow(), BLOCK_BYTES + 495 * 100 + 5 * (MAX_LINE_BYTES + 1));
}

TEST_F(WriteBehind, ALongRunOfAppendsMakesFewFileCalls) {
    files.calls.clear();
    constexpr LONG lines = 20000;
    AppendLines(0, lines);
    // Fewer than 2000 calls for 20000 lines, with the starts of blocks 1, 2 and 3 included in the
    // count.
    EXPECT_LT(files.CallCount(), lines / 10);
}

}  // namespace
