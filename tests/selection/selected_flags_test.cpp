/*
 * Exercises ClearAllSelected, SetRangeSelected and ToggleSelected directly on a control's record,
 * without messages or painting in between. Results are read back as ranges through the fixture, or
 * as single slots of a block where the slot lies beyond the list's last line. The two slot helpers
 * page their block in and so change the current block, which matters to the order of the checks.
 */
#include "selection/selected_flags.h"

#include <gtest/gtest.h>

#include "selection/selection_fixture.h"
#include "store/line_store.h"

using namespace klova;

namespace selection_test {
namespace {

class SelectedFlags : public SelectionTest {
protected:
    // The flag of a slot of a block, beyond the list's lines too.
    WORD FlagInBlock(HCTL control, LONG block, LONG slot) {
        ControlRecord* record = &Record(control);
        auto* buffer = LockBlockBuffer(record->BlockBuffer);
        EXPECT_TRUE(PageInBlock(*record, 0, block * LINES_PER_BLOCK, buffer));
        // The flag is copied before the unlock, since the buffer's address holds only while it is
        // locked.
        const WORD flag = buffer->SelectedFlag[slot];
        GlobalUnlock(record->BlockBuffer);
        return flag;
    }
    void SetFlagInBlock(HCTL control, LONG block, LONG slot, WORD flag) {
        ControlRecord* record = &Record(control);
        auto* buffer = LockBlockBuffer(record->BlockBuffer);
        EXPECT_TRUE(PageInBlock(*record, 0, block * LINES_PER_BLOCK, buffer));
        buffer->SelectedFlag[slot] = flag;
        // The write bypasses the store's functions, so the block is marked dirty here for the flag
        // to outlast the next paging.
        buffer->BlockDirty = 1;
        GlobalUnlock(record->BlockBuffer);
    }
};

TEST_F(SelectedFlags, ClearAllClearsEveryBlockAndLeavesTheLastCurrent) {
    const HCTL control = MakeList(EXTENDED, 12000);
    SetRangeSelected(Record(control), 0, 11999, 1);
    // A flag beyond the last line is cleared as well: whole blocks are zeroed.
    SetFlagInBlock(control, 2, 4999, 1);
    // Brings block 0 back in, so that ending on block 2 is the work of the clear.
    SetRangeSelected(Record(control), 4000, 4010, 1);
    ClearAllSelected(Record(control));
    // Must come before FlagInBlock, which pages block 2 in itself.
    EXPECT_EQ(+Record(control).CurrentBlock, 2);
    EXPECT_EQ(FlagInBlock(control, 2, 4999), 0);
    EXPECT_EQ(Selected(control), Ranges{});
}

TEST_F(SelectedFlags, RangesAreCutToTheList) {
    const HCTL control = MakeList(EXTENDED, 5000);
    SetFlagInBlock(control, 0, 0, 0);
    SetRangeSelected(Record(control), -7, 2, 1);
    SetRangeSelected(Record(control), 4998, 5100, 1);
    EXPECT_EQ(Selected(control), (Ranges{{0, 2}, {4998, 4999}}));
    // Selected reads without paging, so this is still the block the ranges left current.
    EXPECT_EQ(+Record(control).CurrentBlock, 0) << "no block above the last is paged in";
}

TEST_F(SelectedFlags, AValueOtherThanOneClears) {
    const HCTL control = MakeList(EXTENDED, 20);
    SetRangeSelected(Record(control), 0, 19, 1);
    SetRangeSelected(Record(control), 2, 3, 2);
    SetRangeSelected(Record(control), 5, 5, 0xFFFF);
    SetRangeSelected(Record(control), 9, 8, 0);
    EXPECT_EQ(Selected(control), (Ranges{{0, 1}, {4, 4}, {6, 19}}));
}

// A caret or range left from a longer list (before Clear, say) names no line now.
TEST_F(SelectedFlags, LinesBeyondTheListAreNeverWritten) {
    const HCTL control = MakeList(SIMPLE, 3);
    SetRangeSelected(Record(control), 3, 3, 1);
    ToggleSelected(Record(control), 3);
    ToggleSelected(Record(control), -1);
    // Slot 3 is just past the three lines, where Selected does not look.
    EXPECT_EQ(FlagInBlock(control, 0, 3), 0);
    EXPECT_EQ(Selected(control), Ranges{});
}

// Successive toggles fall in blocks 1, 2, 0 and 2, so the last one must find the flag set by the
// second to clear it again.
TEST_F(SelectedFlags, ToggleSurvivesPagingOutAndIn) {
    const HCTL control = MakeList(SIMPLE, 10010);
    ToggleSelected(Record(control), 5001);
    ToggleSelected(Record(control), 10009);
    ToggleSelected(Record(control), 3);
    ToggleSelected(Record(control), 10009);
    EXPECT_EQ(Selected(control), (Ranges{{3, 3}, {5001, 5001}}));
}

TEST_F(SelectedFlags, AControlWithoutAStoreIsLeftAlone) {
    const HCTL control = Create(MODE_DESIGN);
    ControlRecord& record = Record(control);
    record.ListCount = 10;  // as a record may claim, with no buffer behind it
    ClearAllSelected(record);
    SetRangeSelected(record, 0, 9, 1);
    ToggleSelected(record, 2);
    EXPECT_EQ(+Record(control).BlockBuffer, 0);
}

}  // namespace
}  // namespace selection_test
