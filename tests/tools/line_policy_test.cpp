// The tools that load a file agree on the lines Klova cannot hold as they
// are: klova-demo FILE and the script runner's load keep out a line with a
// NUL byte and one too long, count them by reason, and say so. (The viewer,
// which needs a display, is tried in view_tool/.)
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/common/kernel/temporary_folder.h"
#include "store/lines.h"
#include "support/case_names.h"
#include "view_tool/child_process.h"

namespace {

using test_support::PrintTo;

constexpr std::chrono::milliseconds DEADLINE{60000};
const std::string NOTICE = "2 lines not loaded: Line Holds a NUL Byte (1), Line Too Long (1)";

struct ToolCase {
    const char* name;
    // The command that loads FILE, given the file and a folder of the test's own.
    std::vector<std::string> (*command)(const std::string& file, const platform::kernel::TemporaryFolder& files);
    int status;                        // what the run ends with
    std::vector<std::string> outputs;  // what its standard output holds
};

std::vector<std::string> Demo(const std::string& file, const platform::kernel::TemporaryFolder& files) {
    return {KLOVA_DEMO_PROGRAM, "--out", files / "out", file};
}

std::vector<std::string> Script(const std::string& file, const platform::kernel::TemporaryFolder& files) {
    const std::string script = files / "load.klova";
    std::ofstream(script) << "create run\nload \"" << file << "\"\nrecord ListCount\n";
    return {KLOVA_SCRIPT_PROGRAM, script};
}

class LinePolicyTest : public testing::TestWithParam<ToolCase> {};

TEST_P(LinePolicyTest, KeepsOutALineWithANulByteAndOneTooLongAndCountsThem) {
    platform::kernel::TemporaryFolder files("klova-policy");
    const std::string file = files / "odd.txt";
    std::ofstream(file, std::ios::binary)
        << "first\n"
        << std::string("cut\0here\n", 9) << std::string(MAX_LINE_BYTES + 1, 'x') << "\nlast\r\n";
    const view_tool::CommandResult result =
        view_tool::RunCommand(GetParam().command(file, files), {"TMPDIR=" + files.Path().string()}, DEADLINE);
    EXPECT_EQ(result.status, std::optional<int>(GetParam().status)) << result.errors;
    for (const std::string& expected : GetParam().outputs)
        EXPECT_NE(result.output.find(expected), std::string::npos) << expected << " not in:\n" << result.output;
}

INSTANTIATE_TEST_SUITE_P(Tools, LinePolicyTest,
                         testing::Values(
                             // The run went to its end without loading every line: status 4.
                             ToolCase{"Demo", Demo, 4, {"\n" + NOTICE + "\n"}},
                             // A script goes on after it: the answer tells it.
                             ToolCase{"ScriptLoad", Script, 0, {"load = 2, " + NOTICE + "\n", "ListCount = 2\n"}}),
                         test_support::CaseNames{});

}  // namespace
