// A run's limits, for a runner that must end soon whatever the script asks:
// fills and ticks stop when the whole run has used its share, and a run
// without files refuses the commands that use them.
#include <gtest/gtest.h>

#include <string>

#include "script/script_run.h"
#include "support/case_names.h"

namespace {

using test_support::PrintTo;

struct LimitedRun {
    const char* name;
    script::RunLimits limits;
    const char* script;
    const char* transcript;
};

constexpr std::int64_t NONE = INT64_MAX;

const LimitedRun LIMITED_RUNS[] = {
    {"FillsShareTheirLines", {15, NONE, true}, "create run\nfill 10\nfill 10\nfill 1\nrecord ListCount",
     "create Klova1 = 0\nfill = 10\nfill = 5\nfill = 0\nListCount = 15\n"},
    {"AddItemTakesNoShare", {3, NONE, true}, "create run\nadditem \"a\"\nfill 5",
     "create Klova1 = 0\nAddItem = 0\nfill = 3\n"},
    {"TicksEndAtTheirLimit", {NONE, 0, true}, "tick 2147483647\ntick", ""},
    {"LoadWithoutFiles", {NONE, NONE, false}, "create run\nload lines.txt",
     "create Klova1 = 0\n--- stderr\nerror: line 2: load is not allowed in this run: it takes no files\n--- exit 1\n"},
    {"ScreenshotWithoutFiles", {NONE, NONE, false}, "create run\nscreenshot shot.png",
     "create Klova1 = 0\n--- stderr\nerror: line 2: screenshot is not allowed in this run: it takes no files\n"
     "--- exit 1\n"},
};

class ScriptLimits : public testing::TestWithParam<LimitedRun> {};

TEST_P(ScriptLimits, BoundTheRun) {
    const LimitedRun& run = GetParam();
    script_test::ScriptDirectory directory;
    EXPECT_EQ(directory.Run(run.script, script::RunOptions{true, run.limits}).Transcript(), run.transcript);
    EXPECT_FALSE(std::filesystem::exists(directory.Path() / "shot.png"));
}

INSTANTIATE_TEST_SUITE_P(Limits, ScriptLimits, testing::ValuesIn(LIMITED_RUNS), test_support::CaseNames{});

}  // namespace
