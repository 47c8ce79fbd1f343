// GetTempFileName as the list file needs it: with unique 0 a new, empty file
// of a new name in the folder for temporary files; with a unique number only
// the name formed from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "platform/common/kernel/kernel.h"
#include "platform/common/kernel/temporary_folder.h"
#include "seams/per_platform.h"

namespace {

namespace k = platform::kernel;
namespace fs = std::filesystem;

// The names each system forms from the prefix KLOVA, made and from 0x1A2B:
// the reference platform keeps the prefix whole after a tilde; Windows keeps
// its first three letters and writes the number in hexadecimal, Wine without
// leading zeros and in either case.
const seams::PerPlatform<std::regex> MADE_NAME{std::regex(R"(~KLOVA[A-Za-z0-9]{6}\.TMP)"),
                                               std::regex(R"(KLO[0-9A-Fa-f]{1,4}\.tmp)", std::regex::icase)};
const seams::PerPlatform<std::regex> FORMED_NAME{std::regex(R"(~KLOVA1A2B\.TMP)"),
                                                 std::regex(R"(KLO1A2B\.tmp)", std::regex::icase)};

class TempFileName : public testing::Test {
protected:
    std::string Made() {
        char name[144] = "";
        EXPECT_NE(k::GetTempFileName(0, "KLOVA", 0, name), 0);
        return name;
    }

    k::TemporaryFolder folder_;
    k::TempFolderSetting setting_{folder_.Path()};
};

TEST_F(TempFileName, MakesAnEmptyFileOfThePrefixInTheFolderForTemporaryFiles) {
    const fs::path made = Made();
    EXPECT_TRUE(fs::equivalent(made.parent_path(), folder_.Path())) << made;
    EXPECT_TRUE(std::regex_match(made.filename().string(), MADE_NAME.Here())) << made;
    ASSERT_TRUE(fs::is_regular_file(made));
    EXPECT_EQ(fs::file_size(made), 0u);
}

TEST_F(TempFileName, EveryCallMakesANewName) {
    EXPECT_NE(Made(), Made());
}

TEST_F(TempFileName, AGivenUniqueNumberOnlyFormsTheName) {
    char name[144];
    EXPECT_EQ(k::GetTempFileName(0, "KLOVA", 0x1A2B, name), 0x1A2B);
    const fs::path formed = name;
    EXPECT_TRUE(fs::equivalent(formed.parent_path(), folder_.Path())) << formed;
    EXPECT_TRUE(std::regex_match(formed.filename().string(), FORMED_NAME.Here()))
        << formed;
    EXPECT_FALSE(fs::exists(formed));
}

}  // namespace
