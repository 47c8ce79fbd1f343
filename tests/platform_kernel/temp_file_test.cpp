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

TEST_F(TempFile, CreatesAnEmptyOwnerOnlyFileWithThePrefixInTmpdir) {
    char name[144];
    EXPECT_NE(k::GetTempFileName(0, "KLOVA", 0, name), 0);
    fs::path path(name);
    EXPECT_EQ(path.parent_path(), directory_.Path());
    EXPECT_EQ(path.filename().string().rfind("~KLOVA", 0), 0u) << name;
    struct stat info {};
    ASSERT_EQ(::stat(name, &info), 0);
    EXPECT_EQ(info.st_size, 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(TempFile, EveryCallMakesANewName) {
    char first[144];
    char second[144];
    k::GetTempFileName(0, "KLOVA", 0, first);
    k::GetTempFileName(0, "KLOVA", 0, second);
    EXPECT_STRNE(first, second);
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

TEST_F(TempFile, AGivenUniqueNumberOnlyFormsTheName) {
    char name[144];
    EXPECT_EQ(k::GetTempFileName(0, "KLOVA", 0x1A2B, name), 0x1A2B);
    EXPECT_EQ(fs::path(name).filename(), "~KLOVA1A2B.TMP");
    EXPECT_FALSE(fs::exists(name));
}

}  // namespace
