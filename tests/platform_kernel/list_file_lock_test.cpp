// A file that the platform makes for a list is locked from before its name
// shows it until its last handle closes, and the list file's calls keep that
// lock on one open description.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/common/kernel/kernel.h"
#include "platform/reference/kernel/list_files.h"
#include "platform/reference/kernel/locked_file_making.h"
#include "platform/reference/kernel/stale_list_files.h"
#include "platform_kernel/temporary_folder.h"
#include "support/called_from.h"

namespace {

namespace k = platform::kernel;
using kernel_test::LockedByAnother;
using kernel_test::OpenDescriptors;

// TMPDIR points into folder_ while a test runs, so the names MakeName asks for land there and a
// listing of the folder shows only what this test made.
class ListFileLock : public testing::Test {
protected:
    // The file already exists and is locked on return, and the platform keeps a descriptor for it
    // until it is opened and closed, or unlinked. The check is an EXPECT because gtest's ASSERT
    // macros cannot be used in a function that returns a value.
    std::string MakeName(test_support::Caller caller = test_support::Caller::current()) {
        const test_support::CalledFrom trace(caller, "MakeName");
        char name[144];
        EXPECT_NE(k::GetTempFileName(0, "KLOVA", 0, name), 0);
        return name;
    }

    kernel_test::TemporaryFolder folder_;
    k::PosixListFiles& files_ = k::ListFiles();
};

// One maker under test: it rewrites the pattern it is given into the name it chose and returns the
// locked descriptor.
struct Way {
    const char* name;
    int (*make)(std::string&);
};

TEST_F(ListFileLock, EveryWayOfMakingGivesALockedEmptyOwnerOnlyFileUnderAFreeNameAndNothingElse) {
    const Way ways[] = {{"anonymous, linked", k::MakeByLinkingAnonymous},
                        {"hidden, linked", k::MakeByLinkingHidden},
                        {"made, then locked", k::MakeThenLock},
                        {"the first that works", k::MakeLockedFile}};
    const std::string pattern = folder_.Path() / "~KLOVAXXXXXX.TMP";
    // With no mask, the 0600 checked below has to come from the maker itself; under a mask of 077,
    // a file asked for with 0666 would pass too.
    const mode_t previousMask = ::umask(0);
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // A fresh copy for each way, since the maker replaces the six X's in place.
        std::string name = pattern;
        const int file = way.make(name);
        ASSERT_GE(file, 0);
        EXPECT_EQ(folder_.Names(), std::set<std::string>{std::filesystem::path(name).filename()});
        EXPECT_TRUE(k::IsListFileName(std::filesystem::path(name).filename().string())) << name;
        EXPECT_TRUE(LockedByAnother(name));
        // lstat does not follow links, so a symbolic link under the name would fail the regular
        // file check.
        struct stat named {};
        struct stat held {};
        ASSERT_EQ(::lstat(name.c_str(), &named), 0);
        ASSERT_EQ(::fstat(file, &held), 0);
        EXPECT_EQ(named.st_ino, held.st_ino) << "the descriptor is the named file's";
        EXPECT_TRUE(S_ISREG(named.st_mode));
        EXPECT_EQ(named.st_mode & 0777, 0600u);
        EXPECT_EQ(named.st_size, 0);
        EXPECT_EQ(named.st_nlink, 1u) << "no second name left behind";
        EXPECT_EQ(::fcntl(file, F_GETFD) & FD_CLOEXEC, FD_CLOEXEC) << "a program started from here does not hold it";
        ::close(file);
        EXPECT_FALSE(LockedByAnother(name)) << "the lock goes with the descriptor";
        ::unlink(name.c_str());
    }
    ::umask(previousMask);
}

TEST_F(ListFileLock, OpenHandsOverTheDescriptorHeldSinceTheMakingAndTheLockGoesWithTheClose) {
    // The count includes the descriptor that listing /proc/self/fd itself opens, so only
    // differences between two counts mean anything.
    const long before = OpenDescriptors();
    const std::string name = MakeName();
    EXPECT_TRUE(LockedByAnother(name)) << "locked between its making and its opening";
    EXPECT_EQ(OpenDescriptors(), before + 1);
    const int file = files_.Open(name.c_str());
    ASSERT_GE(file, 0);
    // An flock belongs to an open description, so a second open() of the file would conflict with
    // the lock even within this process.
    EXPECT_EQ(OpenDescriptors(), before + 1) << "no second description of the file";
    EXPECT_TRUE(LockedByAnother(name));
    EXPECT_EQ(files_.Close(file), 0);
    EXPECT_FALSE(LockedByAnother(name));
    EXPECT_EQ(files_.Unlink(name.c_str()), 0);
    EXPECT_EQ(OpenDescriptors(), before);
}

// The two handles are different numbers for one description, so closing the first leaves the lock
// in place and closing the second drops it.
TEST_F(ListFileLock, ASecondOpenSharesTheLockWhichLastsUntilTheLastClose) {
    const std::string name = MakeName();
    const int first = files_.Open(name.c_str());
    const int second = files_.Open(name.c_str());
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    EXPECT_NE(first, second);
    files_.Close(first);
    EXPECT_TRUE(LockedByAnother(name)) << "a handle is still open";
    files_.Close(second);
    EXPECT_FALSE(LockedByAnother(name));
    files_.Unlink(name.c_str());
}

// Without a Close to end it, the descriptor kept since the making must go in Unlink, or each
// unused name would leak one.
TEST_F(ListFileLock, AMadeFileThatIsNeverOpenedGivesUpItsDescriptorAtUnlink) {
    const long before = OpenDescriptors();
    const std::string name = MakeName();
    EXPECT_EQ(files_.Unlink(name.c_str()), 0);
    EXPECT_EQ(OpenDescriptors(), before);
    EXPECT_FALSE(std::filesystem::exists(name));
}

}  // namespace
