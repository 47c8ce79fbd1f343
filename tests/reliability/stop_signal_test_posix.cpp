// SIGINT, SIGTERM and SIGHUP end the tools as their own end does: the form
// and its controls are destroyed, so that no list file is left, and the exit
// status is 128 + the signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "platform/common/kernel/temporary_folder.h"
#include "reliability/tool_process.h"
#include "support/case_names.h"

namespace reliability_test {
namespace {

using test_support::PrintTo;

namespace fs = std::filesystem;

constexpr std::uintmax_t FIRST_BLOCK = 50002;
constexpr std::uintmax_t IN_THE_FILL = 1 << 20;

// A tool started on a fill of 5,000,000 lines, and what it wrote before the fill.
struct FillingTool {
    const char* name;
    std::vector<std::string> (*argv)(const fs::path& shots);
    std::string input;
    std::string outputBeforeTheFill;
};

const FillingTool TOOLS[] = {
    {"Script", [](const fs::path&) { return std::vector<std::string>{KLOVA_SCRIPT_PROGRAM}; },
     "create run\nfill 5000000\n", "create Klova1 = 0\n"},
    // The demo's table comes at its end.
    {"Demo",
     [](const fs::path& shots) {
         return std::vector<std::string>{KLOVA_DEMO_PROGRAM, "--out", shots.string(), "--lines", "5000000"};
     },
     "", ""},
};

struct StopSignal {
    const char* name;
    int signal;
    int status;
};

const StopSignal SIGNALS[] = {{"SIGTERM", SIGTERM, 143}, {"SIGINT", SIGINT, 130}, {"SIGHUP", SIGHUP, 129}};

// The exit status, or -1 for a process that a signal killed.
int ExitStatus(int waited) {
    return WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
}

class StopSignalTest : public testing::Test {
protected:
    StopSignalTest() {
        fs::create_directory(lists_);
        fs::create_directory(shots_);
    }

    platform::kernel::TemporaryFolder directory_;
    const fs::path lists_ = directory_.Path() / "lists";
    const fs::path shots_ = directory_.Path() / "shots";
};

class StopInAFill : public StopSignalTest, public testing::WithParamInterface<std::tuple<FillingTool, StopSignal>> {};

TEST_P(StopInAFill, DeletesTheListFileAtOnceAndExitsWith128PlusTheSignal) {
    const auto& [tool, stop] = GetParam();
    ToolProcess process(tool.argv(shots_), lists_);
    process.Say(tool.input);
    ASSERT_FALSE(AwaitListFile(lists_, {}, IN_THE_FILL).empty());
    process.Signal(stop.signal);
    process.Finish();
    EXPECT_EQ(ExitStatus(process.status), stop.status);
    EXPECT_TRUE(fs::is_empty(lists_)) << "the list file is gone by the end of the process";
    EXPECT_EQ(process.output, tool.outputBeforeTheFill) << "it stopped in the fill";
    EXPECT_TRUE(fs::is_empty(shots_)) << "and took no further step";
}

INSTANTIATE_TEST_SUITE_P(ToolsAndSignals, StopInAFill,
                         testing::Combine(testing::ValuesIn(TOOLS), testing::ValuesIn(SIGNALS)),
                         test_support::CaseNames{});

TEST_F(StopSignalTest, AScriptRunnerWaitingForItsNextCommandStopsWithWhatItAnswered) {
    ScriptRunner runner(lists_);
    runner.Say("create run\nfill 6000\n");
    ASSERT_FALSE(AwaitListFile(lists_, {}, FIRST_BLOCK + 1).empty());
    ASSERT_TRUE(runner.AwaitSleeping());
    runner.Signal(SIGTERM);
    EXPECT_TRUE(runner.AwaitEnd()) << "the signal ends the wait for input";
    runner.Finish();
    EXPECT_EQ(ExitStatus(runner.status), 143);
    EXPECT_EQ(runner.output, "create Klova1 = 0\nfill = 6000\n");
    EXPECT_TRUE(fs::is_empty(lists_));
}

// Signals that come together are taken in no set order: whichever is taken
// first decides the status, and none of the others kills the stop under way.
TEST_F(StopSignalTest, SignalsAfterTheFirstLeaveTheStopUnderWayToItsEnd) {
    constexpr int BURSTS = 50;
    ScriptRunner runner(lists_);
    runner.Say("create run\nfill 5000000\n");
    ASSERT_FALSE(AwaitListFile(lists_, {}, IN_THE_FILL).empty());
    for (int burst = 0; burst < BURSTS; ++burst)
        for (const StopSignal& stop : SIGNALS) runner.Signal(stop.signal);
    runner.Finish();
    ASSERT_TRUE(WIFEXITED(runner.status)) << "killed by signal " << WTERMSIG(runner.status);
    const int status = WEXITSTATUS(runner.status);
    EXPECT_TRUE(status == 143 || status == 130 || status == 129) << status;
    EXPECT_TRUE(fs::is_empty(lists_));
}

}  // namespace
}  // namespace reliability_test
