// The write-behind buffer: texts wait in it only inside reserved disk space,
// reads and block writes find them in the file, and appends make few calls.
#include <gtest/gtest.h>

#include <string>

#include "store/line_store.h"
#include "support/store_fixture.h"

namespace {

using Call = FaultyFileSystem::Call;

class WriteBehind : public StoreTest {
protected:
    std::size_t FileSizeNow() const { return FileBytes(Record()->TempFileName).size(); }
};

TEST_F(WriteBehind, InsideReservedSpaceTextsWaitInTheBuffer) {
    files.calls.clear();
    AppendLines(0, 100);
    EXPECT_EQ(files.calls[Call::Write], 0);
    EXPECT_EQ(files.calls[Call::Reserve], 1);
    EXPECT_EQ(FileSizeNow(), BLOCK_BYTES) << "reserving keeps the file's size";
    ASSERT_TRUE(FlushLineStore(Record()));
    EXPECT_EQ(files.calls[Call::Write], 1);
    EXPECT_EQ(FileSizeNow(), BLOCK_BYTES + 10 * 7 + 90 * 8);  // "line 0\n" to "line 99\n"
}

TEST_F(WriteBehind, WhereNoSpaceCanBeReservedEveryTextIsWrittenAtOnce) {
    files.canReserve = false;
    AppendLines(0, 3);
    files.calls.clear();
    ASSERT_EQ(Append("written now"), 0);
    EXPECT_EQ(files.calls[Call::Write], 1);
    EXPECT_EQ(files.calls[Call::Reserve], 0) << "a file system that cannot reserve is not asked again";
    const std::string file = FileBytes(Record()->TempFileName);
    EXPECT_EQ(file.substr(file.size() - 12), "written now\n");
}

TEST_F(WriteBehind, AReadFindsTheBufferedTexts) {
    AppendLines(0, 10);
    EXPECT_EQ(Fetch(9), LineText(9));
}

TEST_F(WriteBehind, ABlockWriteFindsTheBufferedTextsWritten) {
    AppendLines(0, 5001);
    const std::size_t blockOneEnd = static_cast<std::size_t>(Record()->BlockPos[1]) + BLOCK_BYTES;
    EXPECT_EQ(FileSizeNow(), blockOneEnd);
}

TEST_F(WriteBehind, ALongRunOfAppendsMakesFewFileCalls) {
    files.calls.clear();
    constexpr LONG lines = 20000;
    AppendLines(0, lines);
    EXPECT_LT(files.CallCount(), lines / 10);
}

}  // namespace
