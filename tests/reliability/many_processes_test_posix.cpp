// Sixteen processes fill a control of 1,000,000 lines each at once, in the
// same temporary folder: each has a list file of its own, reads every one
// of its lines back, and leaves nothing behind at its end.
#include <filesystem>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "reliability/tool_process.h"
#include "platform/common/kernel/temporary_folder.h"

namespace reliability_test {
namespace {

constexpr int PROCESSES = 16;
constexpr int LINES_EACH = 1'000'000;

TEST(ManyProcesses, SixteenProcessesFillingAMillionLinesEachKeepTheirOwnListFiles) {
    platform::kernel::TemporaryFolder folder("klova-processes");
    std::vector<std::unique_ptr<ToolProcess>> fillers;
    for (int i = 0; i < PROCESSES; ++i) {
        fillers.push_back(std::make_unique<ToolProcess>(
            std::vector<std::string>{KLOVA_LIST_FILLER_PROGRAM, std::to_string(LINES_EACH), "process" + std::to_string(i)},
            folder.Path()));
    }

    // Each has filled its control and waits, its list file still open.
    std::set<std::string> files;
    for (int i = 0; i < PROCESSES; ++i) {
        const std::string said = fillers[i]->ReadLine();
        ASSERT_EQ(said.rfind("file ", 0), 0u) << "process " << i << " said \"" << said << "\"";
        const std::filesystem::path file = said.substr(5);
        EXPECT_EQ(file.parent_path(), folder.Path()) << "process " << i;
        EXPECT_TRUE(std::filesystem::exists(file)) << "process " << i;
        files.insert(file.string());
    }
    EXPECT_EQ(files.size(), static_cast<std::size_t>(PROCESSES)) << "each process has a list file of its own";
    EXPECT_EQ(folder.Files().size(), static_cast<std::size_t>(PROCESSES));

    for (int i = 0; i < PROCESSES; ++i) {
        fillers[i]->Finish();
        EXPECT_EQ(fillers[i]->status, 0) << "process " << i;
        EXPECT_EQ(fillers[i]->output, "read " + std::to_string(LINES_EACH) + "\n") << "process " << i;
    }
    EXPECT_EQ(folder.Files(), std::vector<std::string>{});
}

}  // namespace
}  // namespace reliability_test
