// Every tests/scripts/NAME.klova runs in a directory of its own, holding a
// copy of tests/scripts/data, and its transcript (see ScriptRun) must equal
// NAME.expected. With KLOVA_UPDATE_EXPECTED set in the environment the
// transcripts are written to the expected files instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "script/script_run.h"
#include "support/case_names.h"

namespace {

namespace fs = std::filesystem;

// Used after ScriptDirectory has changed the working directory, so the source folder must be an
// absolute path.
const fs::path SCRIPTS = fs::path(KLOVA_SOURCE_DIR) / "tests" / "scripts";

std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    // Looks at this folder alone, not below it, and list.klova gives the name list.
    for (const fs::directory_entry& entry : fs::directory_iterator(SCRIPTS))
        if (entry.path().extension() == ".klova") names.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting keeps the order of the tests the same from run to
    // run.
    std::sort(names.begin(), names.end());
    return names;
}

std::string Contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

class ScriptFile : public testing::TestWithParam<std::string> {};

TEST_P(ScriptFile, PrintsWhatItsExpectedFileHolds) {
    const fs::path script = SCRIPTS / (GetParam() + ".klova");
    const fs::path expected = SCRIPTS / (GetParam() + ".expected");
    script_test::ScriptDirectory directory;
    // The files land directly in the run's directory, so scripts name them without a data/ prefix.
    if (fs::exists(SCRIPTS / "data")) fs::copy(SCRIPTS / "data", directory.Path());
    const std::string transcript = directory.Run(Contents(script)).Transcript();
    // The variable's presence is enough, whatever its value, and nothing is compared in such a
    // run.
    if (std::getenv("KLOVA_UPDATE_EXPECTED") != nullptr) {
        std::ofstream(expected, std::ios::binary) << transcript;
        return;
    }
    // Without this stop, a missing file would read as an empty text and show up as a confusing
    // mismatch.
    ASSERT_TRUE(fs::exists(expected)) << expected;
    EXPECT_EQ(transcript, Contents(expected));
}

// Checks just that the example runs without an error; its output has no expected file.
TEST(ScriptExample, TheTourInTheDocsRunsClean) {
    script_test::ScriptDirectory directory;
    script_test::ScriptRun run =
        directory.Run(Contents(fs::path(KLOVA_SOURCE_DIR) / "docs" / "examples" / "tour.klova"));
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptFile, testing::ValuesIn(ScriptNames()), test_support::CaseNames{});

}  // namespace
