// The test runners' entry: GoogleTest, with death tests run in a fresh
// process so that a fault in one cannot disturb the platform of another, and
// every temporary file of the run (the controls' list files among them) in a
// directory of the run's own.
#include <gtest/gtest.h>

#include "platform/common/kernel/temporary_folder.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const platform::kernel::TemporaryFolder run("klova-run");
    const platform::kernel::TempFolderSetting tmpdir(run.Path());
    return RUN_ALL_TESTS();
}
