// A list file is locked while its store has it open, so that a process that
// dies leaves a file that the next process can tell from a live one's: the
// next process removes it, and a live process's file stays and keeps working.
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/messages.h"
#include "platform_kernel/temporary_folder.h"
#include "reliability/reliability_fixture.h"
#include "reliability/tool_process.h"
#include "store/list_file_system.h"

namespace reliability_test {
namespace {

namespace fs = std::filesystem;
using kernel_test::LockedByAnother;

// Looks at the lock of each file just before the store deletes it.
class UnlinkWatcher final : public ListFileSystemWrapper {
public:
    // The file system installed so far becomes the target first, and then this object takes its
    // place, so that a forwarded call goes down to it and not back here.
    UnlinkWatcher() : ListFileSystemWrapper(InstalledListFileSystem()), previous_(InstallListFileSystem(this)) {}
    UnlinkWatcher(const UnlinkWatcher&) = delete;
    UnlinkWatcher& operator=(const UnlinkWatcher&) = delete;
    // Restores the earlier file system, which the fixture's own end may then use.
    ~UnlinkWatcher() override { InstallListFileSystem(previous_); }

    std::vector<std::string> lockedAtUnlink;

    // Notes a lock that is still held and then deletes the file all the same, so the store behaves
    // as it would without the watcher.
    int Unlink(const char* path) override {
        if (LockedByAnother(path)) lockedAtUnlink.push_back(path);
        return Target().Unlink(path);
    }

private:
    ListFileSystem* previous_;
};

using StoreListFileLock = ReliabilityTest;

TEST_F(StoreListFileLock, AListFileIsLockedWhileItsStoreHasItOpenAndItsLockGoesWithTheClose) {
    UnlinkWatcher watcher;
    const HCTL control = CreateRun();
    // 6000 lines are more than one block of 5000, so the lock is tested on a file that the store
    // has already written to.
    Fill(control, 0, 6000);
    const std::string first = Record(control).TempFileName;
    EXPECT_TRUE(LockedByAnother(first));
    ASSERT_EQ(host_.InvokeMethod(control, METHOD_CLEAR), 0);
    const std::string second = Record(control).TempFileName;
    EXPECT_FALSE(fs::exists(first));
    EXPECT_TRUE(LockedByAnother(second)) << "the new file of Clear is locked too";
    // Destroying the control closes and deletes the second file, while the first went with Clear;
    // the watcher has by now seen both deletes.
    host_.DestroyControl(control);
    EXPECT_FALSE(fs::exists(second));
    EXPECT_EQ(watcher.lockedAtUnlink, std::vector<std::string>{}) << "each lock went with its file's close";
}

class ListFileSweep : public testing::Test {
protected:
    // Runs after the members are set up, so lists_ already names a place inside an existing
    // folder.
    ListFileSweep() { fs::create_directory(lists_); }

    // Declared before lists_, which is built from its path.
    platform::kernel::TemporaryFolder directory_;
    const fs::path lists_ = directory_.Path() / "lists";
};

TEST_F(ListFileSweep, TheNextRunRemovesTheFileOfARunnerKilledInAFillWhileALiveRunnersFileStaysAndWorks) {
    constexpr std::uintmax_t FIRST_BLOCK = 50002;
    ScriptRunner live(lists_);
    live.Say("create run\nfill 1000\n");
    // No other file is to be passed over yet, hence the empty path. The wait makes sure that the
    // live runner's file exists before the second runner starts.
    const fs::path liveFile = AwaitListFile(lists_, {}, FIRST_BLOCK + 1);

    ScriptRunner killed(lists_);
    killed.Say("create run\nfill 5000000\n");
    // Passing liveFile keeps the live runner's file from being taken for this one. A size of
    // 1048576 bytes shows the fill under way but far from its five million lines.
    const fs::path killedFile = AwaitListFile(lists_, liveFile, 1 << 20);
    // SIGKILL cannot be caught, so the runner gets no chance to delete its file.
    killed.Signal(SIGKILL);
    // Waits for the process to be gone; until then its lock could still be held and the next
    // runner would rightly leave the file.
    killed.Finish();
    ASSERT_TRUE(WIFSIGNALED(killed.status) && WTERMSIG(killed.status) == SIGKILL) << "it was killed in its fill";
    ASSERT_TRUE(fs::exists(killedFile)) << "a killed process leaves its list file";
    EXPECT_TRUE(fs::exists(liveFile)) << "the killed runner's own start left the live runner's file";

    ScriptRunner next(lists_);
    next.Say("create run\nfill 3\nline 2\n");
    next.Finish();
    // A status of 0 is a normal exit, so the output compared next is that of a whole script.
    EXPECT_EQ(next.status, 0);
    EXPECT_EQ(next.output, "create Klova1 = 0\nfill = 3\nline 2 = \"line 2\"\n");
    EXPECT_FALSE(fs::exists(killedFile)) << "the next run removed the dead runner's file";
    EXPECT_TRUE(fs::exists(liveFile)) << "and left the live runner's";

    // The live runner goes on in the same file after the sweep: it adds 6000 lines to its 1000 and
    // reads back from both fills, up to the last, 6999.
    live.Say("fill 6000\nline 0\nline 999\nline 5000\nline 6999\nrecord ListCount\n");
    live.Finish();
    EXPECT_EQ(live.status, 0);
    EXPECT_EQ(live.output,
              "create Klova1 = 0\nfill = 1000\nfill = 6000\nline 0 = \"line 0\"\nline 999 = \"line 999\"\n"
              "line 5000 = \"line 5000\"\nline 6999 = \"line 6999\"\nListCount = 7000\n");
    // Empty now, since the live and the next runner deleted their own files when they ended and
    // the killed one's was swept.
    EXPECT_TRUE(fs::is_empty(lists_));
}

}  // namespace
}  // namespace reliability_test
