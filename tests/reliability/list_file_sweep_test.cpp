// A list file is locked while its store has it open, so that a process that
// dies leaves a file that the next process can tell from a live one's: the
// next process removes it, and a live process's file stays and keeps working.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "host/messages.h"
#include "platform_kernel/temporary_folder.h"
#include "reliability/reliability_fixture.h"
#include "store/file_system.h"

// POSIX leaves the declaration of environ to the program that uses it.
extern char** environ;

namespace reliability_test {
namespace {

namespace fs = std::filesystem;
using kernel_test::LockedByAnother;

// Looks at the lock of each file just before the store deletes it.
class UnlinkWatcher final : public ListFileSystemWrapper {
public:
    // The base takes the installed file system as its target before this object is installed. In
    // the other order, Target() would be the watcher itself and Unlink would call itself without
    // end.
    UnlinkWatcher() : ListFileSystemWrapper(InstalledListFileSystem()), previous_(InstallListFileSystem(this)) {}
    // A copy would put previous_ back a second time when it is destroyed.
    UnlinkWatcher(const UnlinkWatcher&) = delete;
    UnlinkWatcher& operator=(const UnlinkWatcher&) = delete;
    // Puts back what was installed before, so watchers that overlap must end in the reverse order
    // of their making.
    ~UnlinkWatcher() override { InstallListFileSystem(previous_); }

    // Paths that were still locked when their delete was asked for; it stays empty if each file is
    // closed first.
    std::vector<std::string> lockedAtUnlink;

    // The lock has to be tried before the call is passed on, as the path is gone afterwards.
    int Unlink(const char* path) override {
        if (LockedByAnother(path)) lockedAtUnlink.push_back(path);
        return Target().Unlink(path);
    }

private:
    ListFileSystem* previous_;
};

using StoreListFileLock = ReliabilityTest;

TEST_F(StoreListFileLock, AListFileIsLockedWhileItsStoreHasItOpenAndItsLockGoesWithTheClose) {
    // Installed before the control exists, so that the deletes of both its files, by Clear and by
    // the destruction, pass through it.
    UnlinkWatcher watcher;
    const HCTL control = CreateRun();
    Fill(control, 0, 6000);
    const std::string first = Record(control).TempFileName;
    EXPECT_TRUE(LockedByAnother(first));
    ASSERT_EQ(host_.InvokeMethod(control, METHOD_CLEAR), 0);
    const std::string second = Record(control).TempFileName;
    EXPECT_FALSE(fs::exists(first));
    EXPECT_TRUE(LockedByAnother(second)) << "the new file of Clear is locked too";
    host_.DestroyControl(control);
    EXPECT_FALSE(fs::exists(second));
    EXPECT_EQ(watcher.lockedAtUnlink, std::vector<std::string>{}) << "each lock went with its file's close";
}

// A klova-script process in the given temporary folder, fed its script
// through a pipe as it goes, its answers read through another at its end.
class ScriptRunner {
public:
    // Starts the program with its standard input and output on two pipes. Both pipes are
    // close-on-exec, and the dup2 actions give the child plain copies of just the two ends it
    // needs. Without that, a runner started later would inherit the write end of this one's input,
    // and closing it in Finish would not end the script.
    explicit ScriptRunner(const fs::path& tmpdir) {
        int input[2];
        int output[2];
        EXPECT_EQ(::pipe2(input, O_CLOEXEC), 0);
        EXPECT_EQ(::pipe2(output, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        // The given folder comes first and an inherited TMPDIR is left out, so the child sees one
        // setting for it.
        std::vector<std::string> settings = {"TMPDIR=" + tmpdir.string()};
        for (char** setting = environ; *setting != nullptr; ++setting) {
            if (std::string_view(*setting).rfind("TMPDIR=", 0) != 0) settings.emplace_back(*setting);
        }
        std::vector<char*> environment;
        // The pointers are taken once settings is complete, since a growing vector moves its
        // strings and would leave them dangling.
        for (std::string& setting : settings) environment.push_back(setting.data());
        environment.push_back(nullptr);
        // A writable array, because the argument list takes char* and not const char*.
        char program[] = KLOVA_SCRIPT_PROGRAM;
        char* arguments[] = {program, nullptr};
        EXPECT_EQ(::posix_spawn(&pid_, program, &actions, nullptr, arguments, environment.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(input[0]);
        ::close(output[1]);
        // The child's ends have been closed here, so the read in Finish meets the end of the
        // output once the child is gone.
        input_ = input[1];
        output_ = output[0];
    }
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;
    // A runner that its test did not finish, as after a failed assertion, is killed and waited
    // for, so that no process is left behind. After Finish pid_ is 0 and nothing is done.
    ~ScriptRunner() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            Finish();
        }
    }

    // A write to a pipe may take fewer bytes than offered, so the rest is sent in further rounds.
    // Nothing reads the answers meanwhile: a script whose answers fill the pipe stands still until
    // Finish.
    void Say(const std::string& lines) {
        for (std::size_t sent = 0; sent < lines.size();) {
            const ssize_t written = ::write(input_, lines.data() + sent, lines.size() - sent);
            ASSERT_GT(written, 0);
            sent += static_cast<std::size_t>(written);
        }
    }
    // Sends the signal without waiting; Finish must follow before status can be read.
    void Kill() { ::kill(pid_, SIGKILL); }

    // Ends its script and waits for its end.
    void Finish() {
        ::close(input_);
        char bytes[4096];
        // The output is read to its end before the wait, as a child blocked on a full pipe would
        // never exit.
        for (ssize_t count; (count = ::read(output_, bytes, sizeof bytes)) > 0;) answers.append(bytes, count);
        ::close(output_);
        ::waitpid(pid_, &status, 0);
        // Marks the process as waited for, so the destructor does not signal a number that may by
        // then belong to another process.
        pid_ = 0;
    }

    std::string answers;
    // The raw status from waitpid: 0 is a normal exit with code 0, and the W macros take the rest
    // apart.
    int status = 0;

private:
    pid_t pid_ = 0;
    int input_ = -1;
    int output_ = -1;
};

class ListFileSweep : public testing::Test {
protected:
    // Waits for a list file other than the given one to reach the size.
    fs::path AwaitListFile(const fs::path& other, std::uintmax_t size) {
        // The other process works at its own pace, so the folder is looked at again each
        // millisecond, for a minute at most.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            for (const auto& entry : fs::directory_iterator(lists_)) {
                std::error_code gone;
                // On an error file_size returns the largest value, which would pass the size test,
                // so a file deleted between listing and measuring is ruled out by gone, read after
                // the call.
                if (entry.path() != other && entry.file_size(gone) >= size && !gone) return entry.path();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ADD_FAILURE() << "no list file of " << size << " bytes came";
        return {};
    }

    // The runners get a folder of their own inside the temporary one.
    ListFileSweep() { fs::create_directory(lists_); }

    TemporaryDirectory directory_;
    // Must stay below directory_, as members are initialised in the order of their declaration and
    // this one uses its path.
    const fs::path lists_ = directory_.Path() / "lists";
};

TEST_F(ListFileSweep, TheNextRunRemovesTheFileOfARunnerKilledInAFillWhileALiveRunnersFileStaysAndWorks) {
    constexpr std::uintmax_t FIRST_BLOCK = 50002;
    ScriptRunner live(lists_);
    live.Say("create run\nfill 1000\n");
    // The empty path matches no entry, so the first file past FIRST_BLOCK bytes is taken; at this
    // point just the live runner writes here.
    const fs::path liveFile = AwaitListFile({}, FIRST_BLOCK + 1);

    ScriptRunner killed(lists_);
    // Five million lines take far longer than the first 1048576 bytes awaited below, so the kill
    // lands while the fill is still running.
    killed.Say("create run\nfill 5000000\n");
    const fs::path killedFile = AwaitListFile(liveFile, 1 << 20);
    killed.Kill();
    killed.Finish();
    // An end by SIGKILL shows that the runner had not come to the end of its script, where it
    // would have deleted its file itself.
    ASSERT_TRUE(WIFSIGNALED(killed.status) && WTERMSIG(killed.status) == SIGKILL) << "it was killed in its fill";
    ASSERT_TRUE(fs::exists(killedFile)) << "a killed process leaves its list file";
    EXPECT_TRUE(fs::exists(liveFile)) << "the killed runner's own start left the live runner's file";

    // This runner starts while both files are there, one with a dead owner and one with a live
    // owner, and has to tell them apart.
    ScriptRunner next(lists_);
    next.Say("create run\nfill 3\nline 2\n");
    next.Finish();
    EXPECT_EQ(next.status, 0);
    EXPECT_EQ(next.answers, "create Klova1 = 0\nfill = 3\nline 2 = \"line 2\"\n");
    EXPECT_FALSE(fs::exists(killedFile)) << "the next run removed the dead runner's file";
    EXPECT_TRUE(fs::exists(liveFile)) << "and left the live runner's";

    live.Say("fill 6000\nline 0\nline 999\nline 5000\nline 6999\nrecord ListCount\n");
    live.Finish();
    EXPECT_EQ(live.status, 0);
    EXPECT_EQ(live.answers,
              "create Klova1 = 0\nfill = 1000\nfill = 6000\nline 0 = \"line 0\"\nline 999 = \"line 999\"\n"
              "line 5000 = \"line 5000\"\nline 6999 = \"line 6999\"\nListCount = 7000\n");
    EXPECT_TRUE(fs::is_empty(lists_));
}

}  // namespace
}  // namespace reliability_test
