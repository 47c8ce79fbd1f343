// klova-bitmaps' command line: its help, the one folder it may make, and
// what it says of a bad one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/common/kernel/temporary_folder.h"
#include "view_tool/child_process.h"

namespace {

// Runs the built klova-bitmaps as a child process and checks its exit status, what it prints and
// what it leaves on disk. Runs go through RunIn, which starts the program inside a
// TemporaryFolder, so a relative folder name on the command line lands there and can be looked for
// afterwards. The status tells the outcomes apart: 0 for help or pictures made, 1 for a folder
// that cannot be made, 2 for a wrong command line.
const std::string PROGRAM = KLOVA_BITMAPS_PROGRAM;
constexpr std::chrono::milliseconds DEADLINE{20000};
namespace fs = std::filesystem;

// Run in a folder of the test's own, so that a folder it makes shows there.
view_tool::CommandResult RunIn(const platform::kernel::TemporaryFolder& folder,
                               const std::vector<std::string>& arguments) {
    std::string command = "cd \"$0\" && exec \"$@\"";
    // The shell takes the word after the command as $0, here the folder, and the rest as "$@", so
    // paths and arguments are not parsed as shell text. With exec the program replaces the shell,
    // and the status is its own. PROGRAM has to be an absolute path, since cd comes first.
    std::vector<std::string> argv = {"/bin/sh", "-c", command, folder.Path().string(), PROGRAM};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return view_tool::RunCommand(argv, {}, DEADLINE);
}

TEST(BitmapsProgramTest, HelpPrintsTheUsageAndMakesNoFolder) {
    platform::kernel::TemporaryFolder folder("klova-bitmaps");
    for (const char* help : {"--help", "-h"}) {
        const view_tool::CommandResult result = RunIn(folder, {help});
        EXPECT_EQ(result.status, std::optional<int>(0)) << help;
        // rfind from position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(result.output.rfind("usage: klova-bitmaps", 0), 0u) << help << ": " << result.output;
    }
    EXPECT_TRUE(folder.Files().empty());
}

TEST(BitmapsProgramTest, MakesOneLevelOfFolderAndNoMore) {
    platform::kernel::TemporaryFolder folder("klova-bitmaps");
    const view_tool::CommandResult made = RunIn(folder, {"pictures"});
    ASSERT_EQ(made.status, std::optional<int>(0)) << made.errors;
    EXPECT_TRUE(fs::exists(folder / "pictures" / "bitmap-8000.png"));
    // Into a folder that is there already.
    EXPECT_EQ(RunIn(folder, {"pictures", "2"}).status, std::optional<int>(0));

    const view_tool::CommandResult deep = RunIn(folder, {"missing/x/y"});
    EXPECT_EQ(deep.status, std::optional<int>(1));
    EXPECT_EQ(deep.errors, "klova-bitmaps: cannot make missing/x/y: No such file or directory\n");
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

TEST(BitmapsProgramTest, ABadCommandLineSaysWhatIsWrongAndMakesNothing) {
    struct BadLine {
        std::vector<std::string> arguments;
        std::string problem;
    };
    const std::string scale = "each pixel is drawn SCALE x SCALE, SCALE 1 to 32";
    // 0 and 33 lie just outside 1 to 32; 4x starts with a good number, so reading the digits and
    // dropping the rest would fail here.
    for (const BadLine& line : {BadLine{{"--frobnicate"}, "unknown option --frobnicate"},
                                BadLine{{"pictures", "0"}, "bad SCALE \"0\": " + scale},
                                BadLine{{"pictures", "33"}, "bad SCALE \"33\": " + scale},
                                BadLine{{"pictures", "4x"}, "bad SCALE \"4x\": " + scale},
                                BadLine{{"pictures", "4", "more"}, "one folder and one scale at most, not 3 arguments"}}) {
        platform::kernel::TemporaryFolder folder("klova-bitmaps");
        const view_tool::CommandResult result = RunIn(folder, line.arguments);
        EXPECT_EQ(result.status, std::optional<int>(2)) << line.problem;
        EXPECT_EQ(result.errors,
                  "klova-bitmaps: " + line.problem + "\nklova-bitmaps: see klova-bitmaps --help for the usage\n");
        EXPECT_TRUE(folder.Files().empty()) << line.problem;
    }
}

}  // namespace
