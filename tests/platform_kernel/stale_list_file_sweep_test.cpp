// A process's first temporary file name removes the list files that dead
// processes left, and nothing else: not a file that a live process holds,
// not another user's, not a name or a kind of file that is not ours.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/common/kernel/kernel.h"
#include "platform/reference/kernel/list_file_system.h"
#include "platform/reference/kernel/stale_list_files.h"
#include "platform_kernel/temporary_folder.h"

namespace {

namespace k = platform::kernel;
namespace fs = std::filesystem;
using kernel_test::AwaitChild;
using kernel_test::InChild;
using kernel_test::StartChild;

// A list file as a process that died leaves it: ours, and locked by no one.
void LeaveStale(const fs::path& path) {
    std::ofstream(path) << "lines of a process that died\n";
}

// What a process does at its start: asks for a name, uses it, gives it back.
int FirstName() {
    char name[144];
    if (k::GetTempFileName(0, "KLOVA", 0, name) == 0) return 1;
    return k::PlatformListFileSystem().Unlink(name) == 0 ? 0 : 2;
}

class StaleListFileSweep : public testing::Test {
protected:
    fs::path In(const std::string& name) const { return folder_.Path() / name; }

    kernel_test::TemporaryFolder folder_;
};

TEST_F(StaleListFileSweep, ListNamesAreExactlyThoseThePlatformMakes) {
    struct Case {
        const char* name;
        bool ours;
    };
    const Case cases[] = {
        {"~KLOVAab12YZ.TMP", true},
        {"~KLOVA000000.TMP", true},
        {"~KLOVAab12Y.TMP", false},
        {"~KLOVAab12YZ9.TMP", false},
        {"~KLOVAab-2YZ.TMP", false},
        {"~KLOVAab.2YZ.TMP", false},
        {"~KLOVAab12YZ.tmp", false},
        {"~klovaab12YZ.TMP", false},
        {"KLOVAab12YZ.TMP", false},
        {".~KLOVAab12YZ.TMP", false},
        {"~KLOVAab12YZ.TMP~", false},
        {"~OTHERab12YZ.TMP", false},
        {"~KLOVA1A2B.TMP", false},
        {"~KLOVAab\xE9"
         "2YZ.TMP",
         false},
    };
    for (const Case& item : cases) EXPECT_EQ(k::IsListFileName(item.name), item.ours) << item.name;
}

TEST_F(StaleListFileSweep, TheFirstNameOfTheNextProcessRemovesAStaleListFileAndOnlyTheFirst) {
    LeaveStale(In("~KLOVAstale1.TMP"));
    const int answer = InChild([&] {
        char name[144];
        if (k::GetTempFileName(0, "KLOVA", 0, name) == 0) return 1;
        if (fs::exists(In("~KLOVAstale1.TMP"))) return 2;
        LeaveStale(In("~KLOVAstale2.TMP"));
        char second[144];
        if (k::GetTempFileName(0, "KLOVA", 0, second) == 0) return 3;
        k::PlatformListFileSystem().Unlink(name);
        k::PlatformListFileSystem().Unlink(second);
        return 0;
    });
    EXPECT_EQ(answer, 0) << "1: no name; 2: the stale file stayed; 3: no second name";
    EXPECT_EQ(folder_.Names(), std::set<std::string>{"~KLOVAstale2.TMP"}) << "a process sweeps once, at its start";
}

TEST_F(StaleListFileSweep, WhatIsHeldOrIsNotOursStays) {
    // Held by a live process: this one, while a child sweeps.
    LeaveStale(In("~KLOVAheld00.TMP"));
    const int held = ::open(In("~KLOVAheld00.TMP").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    for (const char* foreign : {"~KLOVAab12Y.TMP", "~KLOVAab12YZ.tmp", "~OTHERab12YZ.TMP", ".~KLOVAab12YZ.TMP",
                                "~KLOVAab12YZ.TMP.bak", "~KLOVA1A2B.TMP"}) {
        LeaveStale(In(foreign));
    }
    fs::create_directory(In("~KLOVAfolder.TMP"));
    LeaveStale(In("~KLOVAfolder.TMP") / "~KLOVAinside.TMP");
    ASSERT_EQ(::mkfifo(In("~KLOVAfifo00.TMP").c_str(), 0600), 0);
    // A link of our name to a stale file of ours elsewhere: neither goes.
    fs::create_directory(In("elsewhere"));
    LeaveStale(In("elsewhere") / "~KLOVAtarget.TMP");
    fs::create_symlink(In("elsewhere") / "~KLOVAtarget.TMP", In("~KLOVAlinked.TMP"));
    fs::create_symlink(In("nowhere"), In("~KLOVAdangle.TMP"));
    LeaveStale(In("~KLOVAstale0.TMP"));
    const std::set<std::string> before = folder_.Names();

    ASSERT_EQ(InChild(FirstName), 0);

    std::set<std::string> expected = before;
    expected.erase("~KLOVAstale0.TMP");
    EXPECT_EQ(folder_.Names(), expected);
    EXPECT_TRUE(fs::exists(In("~KLOVAfolder.TMP") / "~KLOVAinside.TMP")) << "the sweep does not go into folders";
    EXPECT_TRUE(fs::exists(In("elsewhere") / "~KLOVAtarget.TMP"));
    EXPECT_TRUE(fs::is_symlink(In("~KLOVAlinked.TMP")));
    ::close(held);
}

TEST_F(StaleListFileSweep, AFileOfAnotherUserStays) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    LeaveStale(In("~KLOVAother0.TMP"));
    ASSERT_EQ(::chown(In("~KLOVAother0.TMP").c_str(), 65534, 65534), 0);
    ASSERT_EQ(InChild(FirstName), 0);
    EXPECT_TRUE(fs::exists(In("~KLOVAother0.TMP")));
}

// Two processes make names and sweep at once, over and over, among stale
// files that both try to remove: neither loses a file it made, and every
// stale file goes.
TEST_F(StaleListFileSweep, TwoProcessesMakingAndSweepingAtOnceNeverLoseAFileTheyMade) {
    constexpr int ROUNDS = 400;
    constexpr std::size_t KEPT = 8;
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    auto maker = [&](char who) {
        return [&, who] {
            ::close(gate[1]);
            char go;
            if (::read(gate[0], &go, 1) != 0) return 100;
            // Half are opened at once, as a store does, and kept open; half
            // are only made. The oldest is given back as a store does.
            struct Made {
                std::string name;
                ino_t inode;
                int handle;
            };
            std::vector<Made> made;
            int lost = 0;
            for (int round = 0; round < ROUNDS; ++round) {
                LeaveStale(In(std::string("~KLOVAdead") + who + static_cast<char>('a' + round % 26) + ".TMP"));
                char name[144];
                struct stat info {};
                if (k::GetTempFileName(0, "KLOVA", 0, name) == 0 || ::stat(name, &info) != 0) return 100;
                made.push_back({name, info.st_ino, round % 2 == 0 ? k::PlatformListFileSystem().Open(name) : -1});
                k::SweepStaleListFiles(folder_.Path());
                for (const Made& file : made) {
                    if (::stat(file.name.c_str(), &info) != 0 || info.st_ino != file.inode) ++lost;
                }
                if (made.size() > KEPT) {
                    if (made.front().handle >= 0) k::PlatformListFileSystem().Close(made.front().handle);
                    k::PlatformListFileSystem().Unlink(made.front().name.c_str());
                    made.erase(made.begin());
                }
            }
            return std::min(lost, 99);
        };
    };
    const pid_t first = StartChild(maker('a'));
    const pid_t second = StartChild(maker('b'));
    ::close(gate[0]);
    ::close(gate[1]);  // both start together
    EXPECT_EQ(AwaitChild(first), 0) << "files lost by the first";
    EXPECT_EQ(AwaitChild(second), 0) << "files lost by the second";
    // Both ended: what they left is stale now.
    k::SweepStaleListFiles(folder_.Path());
    EXPECT_EQ(folder_.Names(), std::set<std::string>{});
}

}  // namespace
