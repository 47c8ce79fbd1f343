// GetTempFileName as the list file needs it: with unique 0 a new, empty file
// of a new name in the folder for temporary files; with a unique number only
// the name formed from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

#include "platform/common/kernel/kernel.h"
#include "platform/common/kernel/temporary_folder.h"
#include "seams/per_platform.h"
#include "support/called_from.h"

namespace {

namespace k = platform::kernel;
namespace fs = std::filesystem;

// A file name: a prefix, from fewest to most letters or digits (hexadecimal
// digits only, if so), and a suffix, compared without case.
struct NameForm {
    std::string prefix;
    std::size_t fewest;
    std::size_t most;
    bool hexadecimal;
    std::string suffix;
};

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

bool HasForm(const std::string& name, const NameForm& form) {
    const std::string upper = Upper(name);
    if (upper.size() < form.prefix.size() + form.suffix.size()) return false;
    const std::size_t between = upper.size() - form.prefix.size() - form.suffix.size();
    if (!upper.starts_with(form.prefix) || !upper.ends_with(form.suffix) || between < form.fewest ||
        between > form.most)
        return false;
    return std::all_of(upper.begin() + form.prefix.size(), upper.end() - form.suffix.size(), [&](unsigned char c) {
        return form.hexadecimal ? std::isxdigit(c) != 0 : std::isalnum(c) != 0;
    });
}

// The names each system forms from the prefix KLOVA: the reference platform
// keeps the prefix whole after a tilde; Windows keeps its first three letters
// and writes the number in hexadecimal, Wine without leading zeros.
const seams::PerPlatform<NameForm> MADE_NAME{{"~KLOVA", 6, 6, false, ".TMP"}, {"KLO", 1, 4, true, ".TMP"}};
const seams::PerPlatform<std::string> FORMED_NAME{"~KLOVA1A2B.TMP", "KLO1A2B.TMP"};

class TempFileName : public testing::Test {
protected:
    std::string Made(test_support::Caller caller = test_support::Caller::current()) {
        const test_support::CalledFrom trace(caller, "Made");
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
    EXPECT_TRUE(HasForm(made.filename().string(), MADE_NAME.Here())) << made;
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
    EXPECT_EQ(Upper(formed.filename().string()), FORMED_NAME.Here()) << formed;
    EXPECT_FALSE(fs::exists(formed));
}

}  // namespace
