// Faults of the list file across the whole control, each as a Basic program
// meets it: what the call answers (the code and the host's text), that
// every line accepted before the fault reads back intact afterwards, that
// the record still satisfies the invariants, and that the control works
// again once the fault is gone. The store's own fault tests cover its
// functions one by one; these go through the host, the messages and the
// exported functions.
#include <optional>
#include <string>

#include "host/exports.h"
#include "host/messages.h"
#include "reliability/reliability_fixture.h"
#include "store/block_record.h"
#include "support/called_from.h"
#include "support/case_names.h"
#include "support/store_fixture.h"

namespace reliability_test {
namespace {

using test_support::PrintTo;

using Call = FaultyFileSystem::Call;

// Runs a control through the host while its file system refuses chosen calls. The usual path is to
// build and fill a control, set a fault through FailAll, FailAt or the fields of files_, check the
// refusal with ExpectError, then call Recover and ExpectRecovered. The fault lives in files_,
// which the control and the helpers share, so it stays in force until it is taken away. Recover
// therefore comes before checks that have to read the file, or they would meet the fault
// themselves.
constexpr WORD ERR_OPEN = 30000;
constexpr WORD ERR_WRITE = 30001;
constexpr WORD ERR_READ = 30005;

class FaultTable : public ReliabilityTest {
protected:
    void FailAll(Call kind) {
        // The predicate is asked about a call's kind, position and size, and true makes the call
        // fail. It captures kind by value because it outlives this function.
        files_.fails = [kind](Call call, std::int64_t, std::size_t) { return call == kind; };
    }
    void FailAt(Call kind, std::int64_t position) {
        files_.fails = [kind, position](Call call, std::int64_t at, std::size_t) {
            // The position must match exactly, so calls of the same kind elsewhere in the file
            // still succeed.
            return call == kind && at == position;
        };
    }
    // Lifts failures and the read limit but leaves canReserve as the test set it.
    void Recover() {
        files_.fails = nullptr;
        files_.readLimit.reset();
    }

    // The default for caller is evaluated where ExpectError is called, so the trace can point to
    // the test's own line.
    void ExpectError(LONG answer, WORD code, const std::string& text,
                     test_support::Caller caller = test_support::Caller::current()) {
        const test_support::CalledFrom trace(caller, "ExpectError");
        EXPECT_EQ(answer, code);
        EXPECT_EQ(host_.ErrorMessage(code), text);
    }

    // The control after the fault is gone: its lines intact, its record sound, and it takes and shows new lines.
    void ExpectRecovered(HCTL control, test_support::Caller caller = test_support::Caller::current()) {
        const test_support::CalledFrom trace(caller, "ExpectRecovered");
        // The count is taken from the record, not from the test, and is also the number of the
        // next line. Fill goes on from there, so the final check covers old and new lines as one
        // unbroken run.
        const LONG count = Record(control).ListCount;
        ExpectInvariants(control);
        ExpectLinesIntact(control, count);
        Fill(control, count, 3);
        EXPECT_EQ(host_.InvokeMethod(control, METHOD_REFRESH), 0);
        ExpectLinesIntact(control, count + 3);
        ExpectInvariants(control);
    }

    // A control of 12000 lines: blocks 0 and 1 stored, block 2 in the buffer and dirty.
    HCTL ThreeBlocks() {
        const HCTL control = CreateRun();
        Fill(control, 0, 12000);
        return control;
    }
};

TEST_F(FaultTable, AnOpenThatFailsAtCreationMakesNoControlAndLeavesNoFile) {
    FailAll(Call::Open);
    host_.SetMode(MODE_RUN);
    const platform::host::ControlCreation refused = host_.CreateControl(form_, "KlovaBox", "", 10, 10, 200, 162);
    ExpectError(refused.answer, ERR_OPEN, "Unable to Open List File");
    EXPECT_EQ(refused.control, 0u);
    EXPECT_EQ(directory_.Files(), std::vector<std::string>{});
    Recover();
    ExpectRecovered(CreateRun());
}

TEST_F(FaultTable, AnOpenThatFailsAtClearLeavesAnEmptyControlThatRefusesLinesUntilTheNextClear) {
    const HCTL control = CreateRun();
    Fill(control, 0, 10);
    FailAll(Call::Open);
    // Clearing needs a new file. When that cannot be opened the old lines are gone all the same,
    // and the control is left without a file.
    ExpectError(host_.InvokeMethod(control, METHOD_CLEAR), ERR_OPEN, "Unable to Open List File");
    EXPECT_EQ(Field(Record(control).ListCount), 0);
    EXPECT_EQ(directory_.Files(), std::vector<std::string>{});
    ExpectInvariants(control);
    // A line can come in by the exported function or by the host's method, and both must refuse it
    // with the open error.
    ExpectError(AddLine(control, "refused"), ERR_OPEN, "Unable to Open List File");
    ExpectError(host_.InvokeMethod(control, METHOD_ADDITEM, "refused"), ERR_OPEN, "Unable to Open List File");
    EXPECT_EQ(host_.InvokeMethod(control, METHOD_REFRESH), 0);
    Recover();
    EXPECT_EQ(host_.InvokeMethod(control, METHOD_CLEAR), 0);
    ExpectRecovered(control);
}

// The disk fills up on the n-th write from 5 lines before a block rollover
// on, with space reserved ahead or every text written through.
struct DiskFull {
    bool reserving;
    int failingWrite;

    std::string Description() const {
        return std::string(reserving ? "space reserved" : "written through") + ", write " +
               std::to_string(failingWrite) + " fails";
    }
    std::string Name() const {
        return std::string(reserving ? "Reserved" : "WrittenThrough") + "Write" + std::to_string(failingWrite);
    }
};

class DiskFillsAcrossARollover : public FaultTable, public testing::WithParamInterface<DiskFull> {};

TEST_P(DiskFillsAcrossARollover, EveryAcceptedLineStaysAndEveryRefusalSaysSo) {
    // Set before the control exists, so that it holds from the first line on.
    files_.canReserve = GetParam().reserving;
    const HCTL control = CreateRun();
    Fill(control, 0, 4995);
    int writes = 0;
    files_.fails = [&writes](Call call, std::int64_t, std::size_t) {
        // Counts writes alone, and >= keeps the disk full from the chosen write on. The lambda
        // refers to the local counter, so Recover has to remove it before the test returns.
        return call == Call::Write && ++writes >= GetParam().failingWrite;
    };
    LONG accepted = 4995;
    for (LONG line = 4995; line < 5010; ++line) {
        const INT16 answer = AddLine(control, LineText(line));
        if (answer == 0) {
            ASSERT_EQ(accepted, line) << "a line was accepted after one was refused";
            ++accepted;
        } else {
            ExpectError(answer, ERR_WRITE, "Unable to Write List File");
        }
    }
    // Without this a case whose fault was never reached would pass.
    EXPECT_LT(accepted, 5010) << "the full disk refused nothing";
    EXPECT_EQ(Field(Record(control).ListCount), accepted);
    Recover();
    ExpectRecovered(control);
}

// A text written through costs a write for each line, so more counts are listed there to carry the
// fault past the five lines before the rollover.
INSTANTIATE_TEST_SUITE_P(FaultTable, DiskFillsAcrossARollover,
                         testing::Values(DiskFull{true, 1}, DiskFull{true, 2}, DiskFull{true, 3}, DiskFull{false, 1},
                                         DiskFull{false, 2}, DiskFull{false, 3}, DiskFull{false, 4}, DiskFull{false, 5},
                                         DiskFull{false, 6}, DiskFull{false, 7}, DiskFull{false, 8}),
                         test_support::CaseNames{});

TEST_F(FaultTable, AReadThatFailsWhilePagingRefusesTheRequestAndChangesNothing) {
    const HCTL control = ThreeBlocks();
    ASSERT_EQ(Set(control, "ListIndex", 10), 0);
    FailAt(Call::Read, 0);  // block 0's stored copy
    // The failing call is a read, but a block that cannot be paged in is answered with the write
    // error. ERR_READ is the answer when a line's text cannot be read.
    ExpectError(Get(control, "List").error, ERR_WRITE, "Unable to Write List File");
    ExpectError(Set(control, "Selected", -1), ERR_WRITE, "Unable to Write List File");
    Recover();
    ExpectInvariants(control);
    EXPECT_EQ(Get(control, "Selected").number, 0) << "the refused write did not happen";
    ExpectRecovered(control);
}

TEST_F(FaultTable, ShortReadsWhilePagingAreReadToTheEnd) {
    const HCTL control = ThreeBlocks();
    // Caps what one read returns without failing it, so a block has to be put together from
    // several reads.
    files_.readLimit = 1000;
    ExpectLinesIntact(control, 12000);
    ExpectInvariants(control);
}

TEST_F(FaultTable, AListReadWhoseTextCannotBeReadAnswersAnErrorNotAnEmptyText) {
    const HCTL control = CreateRun();
    Fill(control, 0, 10);
    ASSERT_EQ(Set(control, "ListIndex", 3), 0);
    FailAll(Call::Read);
    // The ten lines are all in the block still in the buffer, so the read that fails is the one
    // for the text.
    ExpectError(Get(control, "List").error, ERR_READ, "Unable to Read List File");
    Recover();
    ExpectRecovered(control);
}

TEST_F(FaultTable, AListReadCutShortAnswersAnErrorNotAPartOfTheText) {
    const HCTL control = CreateRun();
    Fill(control, 0, 10);
    ASSERT_EQ(Set(control, "ListIndex", 3), 0);
    // A block read goes on after a short read, but a text cut short at 3 bytes has to be refused.
    files_.readLimit = 3;
    ExpectError(Get(control, "List").error, ERR_READ, "Unable to Read List File");
    Recover();
    ExpectRecovered(control);
}

// Painting reports nothing: rows whose block or text cannot be read are drawn
// from what the buffers hold, within them.
struct PaintFault {
    const char* name;
    // Chooses which read fails. 4990 lies in block 0, which must be paged in, while 11990 lies in
    // the buffered block 2, so that just the texts are read.
    LONG topIndex;
    std::optional<std::size_t> readLimit;  // none: every read fails
};

class PaintingWithFaultyReads : public FaultTable, public testing::WithParamInterface<PaintFault> {};

TEST_P(PaintingWithFaultyReads, DrawsWithinItsBuffersAndLosesNothing) {
    const HCTL control = ThreeBlocks();
    ASSERT_EQ(Set(control, "TopIndex", GetParam().topIndex), 0);
    if (GetParam().readLimit) {
        files_.readLimit = GetParam().readLimit;
    } else {
        FailAll(Call::Read);
    }
    EXPECT_EQ(host_.InvokeMethod(control, METHOD_REFRESH), 0);
    EXPECT_EQ(Send(control, WM_PAINT), 0);
    Recover();
    ExpectRecovered(control);
}

INSTANTIATE_TEST_SUITE_P(FaultTable, PaintingWithFaultyReads,
                         testing::Values(PaintFault{"BlockUnreadable", 4990, std::nullopt},
                                         PaintFault{"TextsUnreadable", 11990, std::nullopt},
                                         PaintFault{"TextsCutShort", 11990, 3}),
                         test_support::CaseNames{});

TEST_F(FaultTable, WithoutReservedSpaceEveryLineIsWrittenThrough) {
    const HCTL control = CreateRun();
    FailAll(Call::Reserve);
    // Drops the calls made during creation, so the count below belongs to the 6000 lines. It may
    // exceed 6000, since the rollover at 5000 stores a block too.
    files_.calls.clear();
    Fill(control, 0, 6000);
    EXPECT_GE(files_.calls[Call::Write], 6000);
    ExpectLinesIntact(control, 6000);
    Recover();
    ExpectRecovered(control);
}

TEST_F(FaultTable, AWriteBackThatFailsKeepsTheDirtyBlockInTheBuffer) {
    const HCTL control = ThreeBlocks();
    ASSERT_EQ(Set(control, "ListIndex", 10), 0);
    ASSERT_EQ(Set(control, "Selected", -1), 0);  // block 0 current and dirty
    ASSERT_EQ(Set(control, "ListIndex", 11000), 0);
    FailAll(Call::Write);
    ExpectError(Get(control, "List").error, ERR_WRITE, "Unable to Write List File");
    ExpectError(AddLine(control, LineText(12000)), ERR_WRITE, "Unable to Write List File");
    EXPECT_EQ(Field(Record(control).ListCount), 12000);
    Recover();
    ExpectInvariants(control);
    ASSERT_EQ(Set(control, "ListIndex", 10), 0);
    EXPECT_EQ(Get(control, "Selected").number, -1) << "the selection waiting in the buffer was lost";
    ExpectRecovered(control);
}

TEST_F(FaultTable, ASelectRangeThatCannotPageInItsBlocksSaysSo) {
    host_.SetMode(MODE_RUN);
    const HCTL control = host_.CreateControl(form_, "KlovaBox", "", 10, 10, 200, 162, {{"MultiSelect", 2}}).control;
    Fill(control, 0, 12000);
    FailAll(Call::Write);  // block 2, dirty, cannot be written back
    ExpectError(SELECTRANGE(Window(control), -1, 4990, 5010), ERR_WRITE, "Unable to Write List File");
    Recover();
    ExpectInvariants(control);
    EXPECT_EQ(SELECTRANGE(Window(control), -1, 4990, 5010), 0);
    // 5010 is the last line of the range and lies in the second block, so it shows that the range
    // includes its end and was carried across the boundary.
    ASSERT_EQ(Set(control, "ListIndex", 5010), 0);
    EXPECT_EQ(Get(control, "Selected").number, -1);
    ExpectRecovered(control);
}

}  // namespace
}  // namespace reliability_test
