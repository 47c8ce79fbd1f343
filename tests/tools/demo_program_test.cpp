// klova-demo run for real: its progress, what it says of lines the control
// refused, a FILE it cannot read, a bad --lines and a missing folder for
// list files.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/line_files.h"
#include "platform/common/kernel/temporary_folder.h"
#include "view_tool/child_process.h"

namespace {

// Starts the built klova-demo as a child process and checks its exit status, its table on standard
// output and its messages on standard error. The fixture gives each test a folder of its own for
// the input and the --out path, and some tests point TMPDIR there, or at a folder that does not
// exist, to steer where the control makes its list files. Status 0 means every line was loaded, 4
// that the run ended with lines left out, 2 a bad option value, and 1 a file or folder that could
// not be used.
const std::string PROGRAM = KLOVA_DEMO_PROGRAM;
constexpr std::chrono::milliseconds DEADLINE{60000};

class DemoProgramTest : public testing::Test {
protected:
    // A file of the given number of 50-byte lines: its path.
    std::string WriteLines(long count, const std::string& end = "\n") const {
        // The name is fixed, so a second call in one test overwrites the first file. Each line is
        // 49 letters and the end: 50 bytes with "\n", 51 with "\r\n". Binary mode writes the end
        // as given, and the stream is closed before the caller gets the path.
        const std::string path = files_ / "lines.txt";
        std::ofstream out(path, std::ios::binary);
        for (long i = 0; i < count; ++i) out << std::string(49, 'a' + i % 26) << end;
        return path;
    }
    std::string Out() const { return files_ / "out"; }

    platform::kernel::TemporaryFolder files_{"klova-demo"};
};

TEST_F(DemoProgramTest, TellsProgressByTheBytesRead) {
    const std::string file = WriteLines(1000, "\r\n");  // 51,000 bytes, where an estimate would say 1,276 lines
    const view_tool::CommandResult result = view_tool::RunCommand({PROGRAM, "--out", Out(), file}, {}, DEADLINE);
    ASSERT_EQ(result.status, std::optional<int>(0)) << result.errors;
    EXPECT_NE(result.errors.find("loading: 51000 of 51000 bytes (100%)"), std::string::npos) << result.errors;
    EXPECT_EQ(result.errors.find("refused"), std::string::npos) << result.errors;
}

// The list file may grow to 51,200 bytes only: the control refuses the lines past it.
TEST_F(DemoProgramTest, CountsTheLinesNotLoadedInTheTableAndOnStandardErrorAndEndsWithStatus4) {
    const std::string file = WriteLines(20000);
    // The ignored XFSZ signal and the file size limit both outlast exec, so they have to be set
    // first. Without the trap, a write past the limit would kill the program; with it, the write
    // fails and the program can report it. The limit is 100 blocks of 512 bytes, while the input
    // holds 20,000 x 50 = 1,000,000 bytes. Reading that is not limited.
    const view_tool::CommandResult result = view_tool::RunCommand(
        {"/bin/sh", "-c", "trap '' XFSZ; ulimit -f 100; exec \"$0\" --out \"$1\" \"$2\"", PROGRAM, Out(), file},
        {"TMPDIR=" + files_.Path().string()}, DEADLINE);
    ASSERT_EQ(result.status, std::optional<int>(4)) << result.errors;
    EXPECT_NE(result.output.find(" refused "), std::string::npos) << "no refused column: " << result.output;
    EXPECT_NE(result.output.find(" lines not loaded: Unable to Write List File\n"), std::string::npos) << result.output;
    EXPECT_NE(result.errors.find("klova-demo: "), std::string::npos) << result.errors;
    EXPECT_NE(result.errors.find(" lines not loaded: Unable to Write List File\n"), std::string::npos) << result.errors;
}

TEST_F(DemoProgramTest, CountsTheLinesPastAFullListAndEndsWithStatus4) {
    const std::string file = files_ / "many.txt";
    WriteListFullInput(file);
    const view_tool::CommandResult result =
        view_tool::RunCommand({PROGRAM, "--out", Out(), file}, {"TMPDIR=" + files_.Path().string()}, DEADLINE);
    EXPECT_EQ(result.status, std::optional<int>(4)) << result.errors;
    // The line feed in front pins the whole number: "13 lines not loaded" would not match.
    EXPECT_NE(result.output.find("\n3 lines not loaded: List Is Full\n"), std::string::npos) << result.output;
}

TEST_F(DemoProgramTest, ABadNumberOfLinesIsRefusedWithStatus2) {
    // 0 and 5000001 are the nearest values outside the range.
    for (const char* lines : {"0", "-1", "5000001", "many"}) {
        const view_tool::CommandResult result =
            view_tool::RunCommand({PROGRAM, "--out", Out(), "--lines", lines}, {}, DEADLINE);
        EXPECT_EQ(result.status, std::optional<int>(2)) << lines;
        EXPECT_EQ(result.errors,
                  "klova-demo: bad value for --lines: \"" + std::string(lines) + "\": a number of lines from 1 to 5000000\n");
        EXPECT_EQ(result.output, "") << lines;
    }
}

// The control's own text names no folder; the demo adds it.
TEST_F(DemoProgramTest, AMissingFolderForListFilesIsNamedWithHowToMendIt) {
    // Only a path: nothing creates it, and its parent is this test's own folder, so it is sure to
    // be absent.
    const std::string missing = files_ / "gone";
    const view_tool::CommandResult result =
        view_tool::RunCommand({PROGRAM, "--out", Out(), "--lines", "10"}, {"TMPDIR=" + missing}, DEADLINE);
    EXPECT_EQ(result.status, std::optional<int>(1));
    EXPECT_EQ(result.errors, "klova-demo: the control Klova1 was refused: 30000 Unable to Open List File: the list files "
                             "are made in " + missing + " (TMPDIR), which does not exist: make that folder, or set TMPDIR "
                             "to one that does\n");
}

TEST_F(DemoProgramTest, AFolderAsFileIsOneLineOfErrorAndStatus1) {
    const view_tool::CommandResult result =
        view_tool::RunCommand({PROGRAM, "--out", Out(), files_.Path().string()}, {}, DEADLINE);
    EXPECT_EQ(result.status, std::optional<int>(1));
    EXPECT_EQ(result.errors, "klova-demo: cannot read " + files_.Path().string() + ": Is a directory\n");
}

}  // namespace
