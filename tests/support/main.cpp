// The test runners' entry: GoogleTest, with death tests run in a fresh
// process so that a fault in one cannot disturb the platform of another.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    return RUN_ALL_TESTS();
}
