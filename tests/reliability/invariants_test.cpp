// The invariant check itself: it passes controls in every state that the
// control's own operations leave, and it names each relation that a broken
// record, buffer or list file breaks.

#include <functional>

#include "host/messages.h"
#include "reliability/reliability_fixture.h"
#include "store/block_record.h"
#include "store/file_system.h"
#include "support/case_names.h"

namespace reliability_test {
namespace {

using test_support::PrintTo;

class Invariants : public ReliabilityTest {};

TEST_F(Invariants, HoldForControlsInEveryStateTheirOperationsLeave) {
    const HCTL empty = CreateRun();
    ExpectInvariants(empty);
    const HCTL design = Create(MODE_DESIGN);
    ExpectInvariants(design);

    const HCTL control = CreateRun();
    Fill(control, 0, 5000);
    ExpectInvariants(control);  // the last block full
    Fill(control, 5000, 7000);
    ExpectInvariants(control);
    ASSERT_EQ(AddLine(control, std::string(300, 'w')), 0);
    ExpectInvariants(control);
    ASSERT_EQ(Set(control, "ListIndex", 17), 0);
    ASSERT_EQ(Set(control, "Selected", -1), 0);  // block 0 paged in, changed
    ExpectInvariants(control);
    ASSERT_EQ(ListOf(control, 11000).error, 0);  // block 0 written back, block 2 read
    ExpectInvariants(control);
    ASSERT_EQ(host_.InvokeMethod(control, METHOD_CLEAR), 0);
    ExpectInvariants(control);
}

// One way to break a sound control. breakIt gets the live record and the locked block buffer and
// changes them in place, past the control's own operations.
struct Breach {
    const char* name;
    // Breaks the control of 12001 lines, the last one 30 bytes long, which holds block 2 dirty.
    std::function<void(ControlRecord&, BlockRecord&)> breakIt;
    const char* named;  // a piece of the violation's text
};

// Each case builds its own control in a new fixture, so one breach cannot reach the next case.
class InvariantBreaches : public Invariants, public testing::WithParamInterface<Breach> {};

TEST_P(InvariantBreaches, AreNamed) {
    const HCTL control = CreateRun();
    Fill(control, 0, 12000);
    ASSERT_EQ(AddLine(control, std::string(30, 'w')), 0);
    ControlRecord& record = Record(control);
    // The handle is kept so that the unlock gets the one that was locked, whatever breakIt does to
    // the record.
    const HGLOBAL handle = record.BlockBuffer;
    GetParam().breakIt(record, *static_cast<BlockRecord*>(GlobalLock(handle)));
    GlobalUnlock(handle);

    const std::vector<std::string> violations = ControlInvariantViolations(control);
    // An assertion, since front() below may not be called on an empty vector.
    ASSERT_FALSE(violations.empty());
    // Just the first violation is looked at, so the broken relation has to be reported ahead of
    // any others that the same change upsets.
    EXPECT_NE(violations.front().find(GetParam().named), std::string::npos) << violations.front();
}

// Block 2 holds 2001 lines in slots 0 to 2000. Slots 4000 and 4999, which two of the cases change,
// are therefore empty ones, and the check has to look past the last line.
INSTANTIATE_TEST_SUITE_P(
    Invariants, InvariantBreaches,
    testing::Values(
        Breach{"ListCountPastTheBlocks", [](ControlRecord& r, BlockRecord&) { r.ListCount += 1; }, "is not LastBlock"},
        Breach{"EmptyLastBlock",
               [](ControlRecord& r, BlockRecord&) {
                   // With LastBlock at 2, a ListCount of 10000 is 2 * 5000 + 0. The count still
                   // agrees with the blocks, which leaves the empty last block to be named.
                   r.LastBlockFill = 0;
                   r.ListCount = 10000;
               },
               "LastBlockFill is 0"},
        Breach{"CurrentBlockPastTheLast", [](ControlRecord& r, BlockRecord&) { r.CurrentBlock = 3; }, "CurrentBlock"},
        Breach{"LastBlockPastTheTable",
               [](ControlRecord& r, BlockRecord&) {
                   r.LastBlock = 1000;
                   r.ListCount = 1000 * 5000 + 1;
               },
               "LastBlock 1000"},
        Breach{"MaxLineLengthBelow20", [](ControlRecord& r, BlockRecord&) { r.MaxLineLength = 19; }, "below 20"},
        Breach{"MaxLineLengthBelowALine", [](ControlRecord& r, BlockRecord&) { r.MaxLineLength = 25; },
               "MaxLineLength only 25"},
        Breach{"TooManyTabStops", [](ControlRecord& r, BlockRecord&) { r.TabCount = 21; }, "TabCount"},
        Breach{"NegativeTabCount", [](ControlRecord& r, BlockRecord&) { r.TabCount = -1; }, "TabCount"},
        Breach{"NegativeAnchor", [](ControlRecord& r, BlockRecord&) { r.AnchorIndex = -1; }, "AnchorIndex"},
        Breach{"SelectedFlagOf2", [](ControlRecord&, BlockRecord& b) { b.SelectedFlag[4999] = 2; }, "SelectedFlag 2"},
        Breach{"LineOffsetOffItsText", [](ControlRecord&, BlockRecord& b) { b.LineOffset[0] += 1; }, "LineOffset"},
        Breach{"OffsetInAnEmptySlot", [](ControlRecord&, BlockRecord& b) { b.LineOffset[4000] = 5; }, "holds no line"},
        Breach{"CleanBufferUnlikeItsCopy",
               [](ControlRecord&, BlockRecord& b) {
                   // The buffer now differs from the block's copy in the file, and with BlockDirty
                   // at 0 nothing would write it back before another block is read over it.
                   b.ItemDataValue[0] = 5;
                   b.BlockDirty = 0;
               },
               "would be lost"},
        Breach{"BlockPosOffItsBlock", [](ControlRecord& r, BlockRecord&) { r.BlockPos[1] += 1; },
               "line 4999 does not end"},
        Breach{"TextWithoutItsLineFeed",
               [](ControlRecord& r, BlockRecord&) {
                   // Line 9999's line feed, through the store's own handle.
                   EXPECT_EQ(InstalledListFileSystem().WriteAt(r.FileHandle, "X", 1, r.BlockPos[2] - 1), 1);
               },
               "does not end with a line feed"}),
    test_support::CaseNames{});

}  // namespace
}  // namespace reliability_test
