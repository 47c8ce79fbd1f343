// The reference platform's temporary files: owner-only, in TMPDIR, and no
// file at all for a name that would not fit.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/common/kernel/kernel.h"
#include "platform/common/kernel/temporary_folder.h"

namespace {

namespace k = platform::kernel;
namespace fs = std::filesystem;

class TempFile : public testing::Test {
protected:
    platform::kernel::TemporaryFolder directory_;
    platform::kernel::TempFolderSetting tmpdir_{directory_.Path()};
};

TEST_F(TempFile, TheFileIsTheOwnersOnly) {
    char name[144];
    ASSERT_NE(k::GetTempFileName(0, "KLOVA", 0, name), 0);
    struct stat info {};
    ASSERT_EQ(::stat(name, &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(TempFile, ANameThatWouldNotFitIsRefused) {
    fs::path deep = directory_ / std::string(140, 'd');
    fs::create_directories(deep);
    tmpdir_.Set(deep);
    char name[144] = "unchanged";
    EXPECT_EQ(k::GetTempFileName(0, "KLOVA", 0, name), 0);
    EXPECT_STREQ(name, "");
    EXPECT_TRUE(fs::is_empty(deep)) << "nothing is created";
}

}  // namespace
