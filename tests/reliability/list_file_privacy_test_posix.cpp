// The list file holds the program's lines: it is made new for its owner
// alone, and it is gone once its control is destroyed or cleared, when the
// form closes with controls still on it, and when the process ends normally.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/library_values.h"
#include "host/messages.h"
#include "reliability/reliability_fixture.h"
#include "store/file_system.h"
#include "support/case_names.h"

namespace reliability_test {
namespace {

using test_support::PrintTo;

// Looks at the file that the store opens, just before it does.
class OpenWatcher final : public ListFileSystemWrapper {
public:
    OpenWatcher() : ListFileSystemWrapper(InstalledListFileSystem()), previous_(InstallListFileSystem(this)) {}
    OpenWatcher(const OpenWatcher&) = delete;
    OpenWatcher& operator=(const OpenWatcher&) = delete;
    ~OpenWatcher() override { InstallListFileSystem(previous_); }

    bool existed = false;
    struct stat before {};

    int Open(const char* path) override {
        existed = ::lstat(path, &before) == 0;
        return Target().Open(path);
    }

private:
    ListFileSystem* previous_;
};

class ListFilePrivacy : public ReliabilityTest {
protected:
    std::string ListFileName(HCTL control) { return Record(control).TempFileName; }
};

TEST_F(ListFilePrivacy, TheListFileIsMadeNewByTheSystemForItsOwnerOnlyWhateverTheUmask) {
    const mode_t previousMask = ::umask(0);
    OpenWatcher watcher;
    const HCTL control = CreateRun();
    ::umask(previousMask);

    ASSERT_TRUE(watcher.existed) << "the name was made and the file created in one step before the open";
    EXPECT_TRUE(S_ISREG(watcher.before.st_mode));
    EXPECT_EQ(watcher.before.st_size, 0) << "a new, empty file";
    EXPECT_EQ(watcher.before.st_mode & 0777, 0600u);
    struct stat after {};
    ASSERT_EQ(::lstat(ListFileName(control).c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 0777, 0600u);
    EXPECT_EQ(after.st_uid, ::getuid());
    EXPECT_EQ(after.st_nlink, 1u);
    EXPECT_EQ(after.st_ino, watcher.before.st_ino) << "the file the system made is the one opened";
}

TEST_F(ListFilePrivacy, ClearDeletesTheOldListFileAndStartsANewOne) {
    const HCTL control = CreateRun();
    Fill(control, 0, 10);
    const std::string old = ListFileName(control);
    ASSERT_EQ(host_.InvokeMethod(control, METHOD_CLEAR), 0);
    EXPECT_EQ(directory_.Files(), std::vector<std::string>{std::filesystem::path(ListFileName(control)).filename()});
    EXPECT_NE(ListFileName(control), old);
}

// Controls made in these modes one after the other, each run-mode one given
// lines, then some destroyed: only the list files of the live run-mode ones
// are left.
struct Destruction {
    const char* name;
    std::vector<WORD> modes;
    LONG lines;
    std::vector<std::size_t> destroyed;  // positions in modes, in order; none: the form is closed
};

class DestroyedControls : public ListFilePrivacy, public testing::WithParamInterface<Destruction> {};

TEST_P(DestroyedControls, LeaveOnlyTheListFilesOfTheLiveOnes) {
    const Destruction& c = GetParam();
    std::vector<HCTL> controls;
    for (const WORD mode : c.modes) {
        controls.push_back(Create(mode));
        if (mode == MODE_RUN) Fill(controls.back(), 0, c.lines);
    }
    ASSERT_EQ(RecordedHostMode, c.modes.back());
    std::vector<bool> live(controls.size(), true);
    for (const std::size_t at : c.destroyed) {
        host_.DestroyControl(controls[at]);
        live[at] = false;
    }
    if (c.destroyed.empty()) {
        host_.DestroyForm(form_);
        live.assign(controls.size(), false);
    }
    std::vector<std::string> expected;
    for (std::size_t at = 0; at < controls.size(); ++at) {
        if (live[at] && c.modes[at] == MODE_RUN)
            expected.push_back(std::filesystem::path(ListFileName(controls[at])).filename());
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(directory_.Files(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    ListFilePrivacy, DestroyedControls,
    testing::Values(Destruction{"AControlOfManyBlocks", {MODE_RUN}, 6000, {0}},
                    // The control's own file decides, not the mode recorded at the latest creation.
                    Destruction{"ARunModeControlAfterADesignModeCreation", {MODE_RUN, MODE_DESIGN}, 10, {0}},
                    Destruction{"ADesignModeControlBesideARunModeOne", {MODE_DESIGN, MODE_RUN}, 10, {0}},
                    Destruction{"TheControlsOfAClosedForm", {MODE_RUN, MODE_RUN, MODE_RUN, MODE_DESIGN}, 10, {}}),
    test_support::CaseNames{});

TEST_F(ListFilePrivacy, AProcessThatEndsNormallyWithLiveControlsLeavesNoListFile) {
    const std::filesystem::path script = directory_.Path() / "live.klova";
    std::ofstream(script) << "create run\nfill 6000\ncreate run\nfill 3\nclear\nrecord TempFileName\ncreate design\n";
    const std::filesystem::path lists = directory_.Path() / "lists";
    std::filesystem::create_directory(lists);
    const std::string command = "TMPDIR=" + lists.string() + " " + KLOVA_SCRIPT_PROGRAM + " " + script.string() + " >" +
                                (directory_.Path() / "out").string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream out(directory_.Path() / "out");
    const std::string answers((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    EXPECT_NE(answers.find(lists.string() + "/~KLOVA"), std::string::npos) << "its list files went there";
    EXPECT_TRUE(std::filesystem::is_empty(lists));
}

}  // namespace
}  // namespace reliability_test
