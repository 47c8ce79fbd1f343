// A list filled to its capacity: 5,000,000 lines, then one more that is
// refused, and lines from all over it read back.
#include <gtest/gtest.h>

#include "host/errors.h"
#include "support/store_fixture.h"

using namespace klova;

namespace {

class FullList : public StoreTest {};

TEST_F(FullList, FiveMillionLinesFitTheNextIsRefusedAndAllReadBack) {
    for (LONG index = 0; index < MAX_LINES; ++index) {
        ASSERT_EQ(Append(LineText(index)), 0) << "line " << index;
    }
    EXPECT_EQ(Field(Record()->ListCount), MAX_LINES);
    EXPECT_EQ(Field(Record()->LastBlock), MAX_BLOCKS - 1);
    EXPECT_EQ(Field(Record()->LastBlockFill), LINES_PER_BLOCK);

    EXPECT_EQ(Append("one too many"), ERR_LIST_FULL);
    EXPECT_EQ(host.errors.back(), (std::pair<WORD, std::string>{30002, "List Is Full"}));
    EXPECT_EQ(Field(Record()->ListCount), MAX_LINES);

    for (LONG index = 0; index < MAX_LINES; index += 250'000) {
        EXPECT_EQ(Fetch(index), LineText(index)) << "line " << index;
    }
    EXPECT_EQ(Fetch(MAX_LINES - 1), LineText(MAX_LINES - 1));
}

}  // namespace
