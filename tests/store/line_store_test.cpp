// Opening, closing and resetting a store: the temporary file, the fields the
// open sets, and what a failed open leaves (nothing).
#include "store/line_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "host/errors.h"
#include "platform/common/kernel/kernel.h"
#include "platform/common/kernel/temporary_folder.h"
#include "support/called_from.h"
#include "support/store_fixture.h"

namespace {

using Call = FaultyFileSystem::Call;

// Every store of the test is made in a temporary directory of its own.
class LineStore : public StoreTest {
protected:
    // The base class tears down first, and only then is the directory looked at. The folder itself
    // still exists here, since GoogleTest destroys the fixture's members after TearDown.
    void TearDown() override {
        StoreTest::TearDown();
        EXPECT_EQ(directory_.Files(), std::vector<std::string>{})
            << "a file outlived its store, in LineStore::TearDown";
    }
    // Counts global memory blocks of the whole process, not of one control. In these tests a
    // control with an open store accounts for two, its record and its block buffer, and one
    // without a store for its record alone.
    std::size_t BlocksAlive() const { return platform::kernel::GlobalBlockCount(); }
    std::size_t FilesInDirectory() const { return directory_.Files().size(); }

    // A new control whose store does not open: nothing of a store is left, and it takes no lines.
    HCTL CreateRefusedControl(test_support::Caller caller = test_support::Caller::current()) {
        const test_support::CalledFrom trace(caller, "CreateRefusedControl");
        // The fixture's own control already has a record, a buffer and a file, so the refused one
        // is measured against counts taken before it is made.
        const std::size_t blocks = BlocksAlive();
        const std::size_t listFiles = FilesInDirectory();
        const std::size_t openFiles = files.OpenFiles();
        HCTL refused = 0;
        EXPECT_EQ(CreateControl(0x0300, &refused), ERR_OPEN_LIST_FILE);
        // The record outlives the failed open, so the control exists and can be asked for its
        // state. A second extra block would be a leaked buffer.
        EXPECT_EQ(BlocksAlive(), blocks + 1) << "only its record";
        EXPECT_EQ(FilesInDirectory(), listFiles);
        EXPECT_EQ(files.OpenFiles(), openFiles);
        ExpectNoStore(refused);
        return refused;
    }

    // Also used on a control that lost its store in a failed reset, so it looks at the last error
    // told and not at how many there were.
    void ExpectNoStore(HCTL refused, test_support::Caller caller = test_support::Caller::current()) {
        const test_support::CalledFrom trace(caller, "ExpectNoStore");
        EXPECT_EQ(host.errors.back(), (std::pair<WORD, std::string>{30000, "Unable to Open List File"}));
        EXPECT_EQ(Field(host.Record(refused)->FileHandle), -1);
        // Cleared so that the count below covers the append alone: it has to be refused before it
        // reaches the file system, with the same error as the open.
        files.calls.clear();
        EXPECT_EQ(AppendLine(ControlRef(0x0300, refused), "text"), ERR_OPEN_LIST_FILE);
        EXPECT_EQ(files.CallCount(), 0);
    }

    // The order of these two members matters: tmpdir_ is built from the path of directory_, and as
    // members are destroyed in reverse, the setting goes before the folder it points to.
    platform::kernel::TemporaryFolder directory_{"klova-store"};
    platform::kernel::TempFolderSetting tmpdir_{directory_.Path()};
};

TEST_F(LineStore, TheListFileIsMadeInTheTemporaryDirectoryForItsOwnerOnly) {
    const std::string name = Record()->TempFileName;
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // name begins with the directory and "~KLOVA".
    EXPECT_EQ(name.rfind((directory_ / "~KLOVA").string(), 0), 0u) << name;
    struct stat status {};
    ASSERT_EQ(::stat(name.c_str(), &status), 0);
    // The mask leaves the permission bits: read and write for the owner, nothing for group and
    // others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    // Block 0 is written by the open itself, so a store without lines already has a file of one
    // block.
    EXPECT_EQ(status.st_size, static_cast<off_t>(BLOCK_BYTES));
    EXPECT_GE(Field(Record()->FileHandle), 0);
    EXPECT_EQ(platform::kernel::GlobalSize(Record()->BlockBuffer), BLOCK_BYTES);
}

TEST_F(LineStore, OpeningSetsTheListFieldsAndKeepsTheOthers) {
    HCTL other = host.AddControl(0x0300);
    ControlRecord* record = host.Record(other);
    // Values other than the expected ones go in first, so that a field the open forgets to set
    // shows up below.
    record->ListCount = 7;
    record->TopIndex = 3;
    record->TimerId = 5;
    record->CurrentBlock = 2;
    record->LastBlock = 2;
    record->LastBlockFill = 9;
    record->VisibleRows = 4;
    record->MaxLineLength = 99;
    record->ListIndex = 6;
    ASSERT_EQ(OpenLineStore(*host.Record(other)), 0);
    record = host.Record(other);
    EXPECT_EQ(Field(record->ListCount), 0);
    EXPECT_EQ(Field(record->TopIndex), 0);
    EXPECT_EQ(Field(record->TimerId), 0);
    // The one flag here that the open raises instead of clearing.
    EXPECT_EQ(Field(record->LayoutChanged), 1);
    EXPECT_EQ(Field(record->CurrentBlock), 0);
    EXPECT_EQ(Field(record->LastBlock), 0);
    EXPECT_EQ(Field(record->LastBlockFill), 0);
    EXPECT_EQ(Field(record->VisibleRows), 0);
    EXPECT_EQ(Field(record->BlockPos[0]), 0);
    EXPECT_EQ(Field(record->ShadowLineColor), RGB(100, 100, 100));
    EXPECT_EQ(Field(record->LightLineColor), RGB(250, 250, 250));
    // MaxLineLength and ListIndex are left as they were. A caller that wants them fresh has to set
    // them itself.
    EXPECT_EQ(Field(record->MaxLineLength), 99);
    EXPECT_EQ(Field(record->ListIndex), 6);
}

TEST_F(LineStore, ClosingDeletesTheFileAndFreesTheBuffer) {
    AppendLines(0, 3);
    // Copied into a string before the close, so the check below does not depend on what the close
    // does to the record's name.
    const std::string name = Record()->TempFileName;
    CloseLineStore(*Record());
    EXPECT_FALSE(FileExists(name));
    EXPECT_EQ(BlocksAlive(), 1u);
    EXPECT_EQ(Field(Record()->FileHandle), -1);
    EXPECT_EQ(Field(Record()->BlockBuffer), 0);
    EXPECT_EQ(Field(Record()->ListCount), 0);
    // A second close finds the handle at -1 and must not touch the file system, so closing twice
    // does no harm to a file opened since.
    files.calls.clear();
    CloseLineStore(*Record());
    EXPECT_EQ(files.CallCount(), 0);
}

TEST_F(LineStore, ResetStartsAnEmptyFileUnderANewNameAndKeepsWhatIsNotTheLists) {
    // 6000 lines fill block 0 and put 1000 into block 1, so LastBlock has to come back from 1 to
    // 0.
    AppendLines(0, 6000);
    // At 30 characters this is the longest text of the list, and both MaxLineLength and
    // WidestLineChars still show 30 after the reset.
    ASSERT_EQ(Append(std::string(30, 'w')), 0);
    Record()->ListIndex = 2;
    Record()->TabsChanged = 0;
    // The colours belong to what an open sets, so these two values are expected to be lost, unlike
    // ListIndex and TabsChanged.
    Record()->LightLineColor = RGB(1, 2, 3);
    Record()->ShadowLineColor = RGB(4, 5, 6);
    const std::string oldName = Record()->TempFileName;

    ASSERT_EQ(ResetLineStore(*Record()), 0);
    EXPECT_FALSE(FileExists(oldName));
    const std::string newName = Record()->TempFileName;
    EXPECT_NE(newName, oldName);
    EXPECT_TRUE(SameBytes(ListFileBytes(), std::string(BLOCK_BYTES, '\0')));
    EXPECT_EQ(Field(Record()->ListCount), 0);
    EXPECT_EQ(Field(Record()->LastBlock), 0);
    EXPECT_EQ(Field(Record()->LightLineColor), RGB(250, 250, 250));
    EXPECT_EQ(Field(Record()->ShadowLineColor), RGB(100, 100, 100));
    EXPECT_EQ(Field(Record()->MaxLineLength), 30);
    EXPECT_EQ(Field(Record()->WidestLineChars), 30);
    EXPECT_EQ(Field(Record()->ListIndex), 2);
    EXPECT_EQ(Field(Record()->TabsChanged), 0);
    // The record and one buffer: the old buffer was freed and not merely replaced.
    EXPECT_EQ(BlocksAlive(), 2u);
    // The store has to be usable again, with line numbers starting from 0.
    AppendLines(0, 2);
    EXPECT_EQ(Fetch(1), LineText(1));
}

TEST_F(LineStore, WithoutATemporaryDirectoryNoStoreOpens) {
    // The path names a folder that was not created, so no list file can be made there.
    tmpdir_.Set(directory_ / "missing");
    CreateRefusedControl();
}

TEST_F(LineStore, AFileThatCannotBeOpenedIsNotLeftBehind) {
    // Opens alone fail, wherever and however large the call. The fixture's own store is already
    // open and is not affected.
    files.fails = [](Call call, std::int64_t, std::size_t) { return call == Call::Open; };
    const HCTL refused = CreateRefusedControl();
    EXPECT_FALSE(FileExists(host.Record(refused)->TempFileName));
}

TEST_F(LineStore, WithoutMemoryForTheBufferTheFileIsClosedAndDeleted) {
    // The refusal has to hit the buffer but not the record, since CreateRefusedControl still
    // expects one new block. By then the file exists, so the open must undo that step too.
    windows.refuseMemory = true;
    const HCTL refused = CreateRefusedControl();
    EXPECT_FALSE(FileExists(host.Record(refused)->TempFileName));
}

TEST_F(LineStore, ABlockZeroThatCannotBeWrittenFailsTheOpen) {
    // Here the file is open when writing block 0 fails, and the failed open has to take back
    // everything: handle, file and buffer.
    files.fails = [](Call call, std::int64_t, std::size_t) { return call == Call::Write; };
    const HCTL refused = CreateRefusedControl();
    EXPECT_FALSE(FileExists(host.Record(refused)->TempFileName));
}

TEST_F(LineStore, AFailedResetLeavesAControlWithoutStoreOrLines) {
    AppendLines(0, 10);
    // The old store opened normally. Only the new one, which the reset needs, finds no folder.
    tmpdir_.Set(directory_ / "missing");
    EXPECT_EQ(ResetLineStore(*Record()), ERR_OPEN_LIST_FILE);
    EXPECT_EQ(Field(Record()->ListCount), 0);
    EXPECT_EQ(Field(Record()->LastBlockFill), 0);
    // The old file is gone as well: a failed reset does not fall back to the former list.
    EXPECT_EQ(FilesInDirectory(), 0u);
    EXPECT_EQ(BlocksAlive(), 1u);
    ExpectNoStore(control);
    // After the failed reset the record counts as closed, so another close makes no file call.
    files.calls.clear();
    CloseLineStore(*Record());
    EXPECT_EQ(files.CallCount(), 0);
}

TEST_F(LineStore, EachControlHasItsOwnFileAndBuffer) {
    HCTL second = 0;
    ASSERT_EQ(CreateControl(0x0300, &second), 0);
    // 5001 lines take the first control into block 1 while the second stays in block 0, so any
    // paging state shared between them would show in the counts or in the fetched text.
    AppendLines(0, 5001);
    ASSERT_EQ(AppendLine(ControlRef(0x0300, second), "second's line"), 0);
    EXPECT_NE(std::string(Record()->TempFileName), std::string(host.Record(second)->TempFileName));
    EXPECT_NE(Field(Record()->BlockBuffer), Field(host.Record(second)->BlockBuffer));
    EXPECT_EQ(Field(host.Record(second)->ListCount), 1);
    EXPECT_EQ(Field(Record()->ListCount), 5001);
    EXPECT_EQ(Fetch(5000), LineText(5000));
}

}  // namespace
