// The driver's looks into a list: the selected lines as ranges and their
// count, the texts of lines and of the selection, and the list file's size,
// none of which changes the control.
#include "driver/list_reading.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "driver/faulty_file_system.h"
#include "driver/line_finding.h"
#include "support/called_from.h"
#include "support/case_names.h"
#include "support/klova_control_fixture.h"

namespace {

using test_support::PrintTo;

using Call = driver::FaultyFileSystem::Call;

// One list of ranges with the text FormatRanges makes of it and the count LinesIn gives. Both ends
// of a range belong to it, so {7, 7} is one line.
struct RangesCase {
    std::vector<driver::LineRange> ranges;
    std::string text;
    long lines;

    // Told by the text expected, in place of the bytes of the ranges.
    std::string Name() const { return text; }
};

class FormattingRanges : public testing::TestWithParam<RangesCase> {};

TEST_P(FormattingRanges, ShowFirstAndLastAndCountTheLines) {
    EXPECT_EQ(driver::FormatRanges(GetParam().ranges), GetParam().text);
    EXPECT_EQ(driver::LinesIn(GetParam().ranges), GetParam().lines);
}

// A range of one line is shown without a dash, and no ranges at all read "none". The last case
// counts 3 + 1 + 3 = 7 lines.
INSTANTIATE_TEST_SUITE_P(Ranges, FormattingRanges,
                         testing::Values(RangesCase{{}, "none", 0}, RangesCase{{{7, 7}}, "7", 1},
                                         RangesCase{{{10, 12}, {15, 15}, {4999, 5001}}, "10-12 15 4999-5001", 7}));

class LookingIntoTheList : public KlovaControlTest {
protected:
    HCTL Filled(LONG lines, test_support::Caller caller = test_support::Caller::current()) {
        const test_support::CalledFrom trace(caller, "Filled");
        const HCTL control = CreateRun();
        Record(control).MultiSelect = 2;
        for (LONG line = 0; line < lines; ++line)
            EXPECT_EQ(klova_.AddLine(Window(control), "line " + std::to_string(line)), 0);
        return control;
    }
    // Selects first to last, both included. A failing ASSERT leaves only this helper, and the
    // calling test runs on.
    void Select(HCTL control, LONG first, LONG last, test_support::Caller caller = test_support::Caller::current()) {
        const test_support::CalledFrom trace(caller, "Select");
        ASSERT_EQ(klova_.Exports().SelectRange(Window(control), -1, first, last), 0);
    }
    // What WriteSelectedLines writes, or "refused".
    std::string Written(HCTL control) {
        char* bytes = nullptr;
        std::size_t size = 0;
        // The memory stream sets bytes and size when it is flushed or closed, so the text is taken
        // only after fclose. The buffer belongs to the caller and is freed once it has been
        // copied.
        std::FILE* out = open_memstream(&bytes, &size);
        const driver::LinesWritten written = driver::WriteSelectedLines(control, out);
        std::fclose(out);
        std::string text(bytes, size);
        std::free(bytes);
        return written == driver::LinesWritten::All ? text : "refused";
    }
};

TEST_F(LookingIntoTheList, TheSelectionIsSeenInEveryBlockAndWrittenInOrder) {
    const HCTL control = Filled(10003);
    Select(control, 2, 3);
    Select(control, 4999, 5000);
    Select(control, 10002, 10002);
    // Kept to show that neither reading the ranges nor writing the lines moves the control to
    // another block, although both have to look into blocks other than the current one.
    const INT16 current = Record(control).CurrentBlock;

    EXPECT_EQ(driver::FormatRanges(driver::SelectedRanges(control)), "2-3 4999-5000 10002");
    EXPECT_EQ(Written(control), "line 2\nline 3\nline 4999\nline 5000\nline 10002\n");
    EXPECT_EQ(+Record(control).CurrentBlock, current);
}

TEST_F(LookingIntoTheList, LinesAreReadAsTheListFileHoldsThem) {
    const HCTL control = Filled(5002);
    EXPECT_EQ(driver::LineText(control, 0).text, "line 0");
    EXPECT_EQ(driver::LineText(control, 5001).text, "line 5001");
    EXPECT_EQ(driver::LineText(control, 5002).text, std::nullopt);
    EXPECT_FALSE(driver::LineText(control, 5002).unreadable);
}

TEST_F(LookingIntoTheList, AControlWithoutAStoreHasNoLinesAndNoFile) {
    const HCTL control = Create(MODE_DESIGN);
    EXPECT_TRUE(driver::SelectedRanges(control).empty());
    EXPECT_EQ(driver::LineText(control, 0).text, std::nullopt);
    EXPECT_FALSE(driver::LineText(control, 0).unreadable);
    // An empty text and not "refused": with no lines to write, WriteSelectedLines still answers
    // All.
    EXPECT_EQ(Written(control), "");
    EXPECT_EQ(driver::ListFileBytes(control), std::nullopt);
}

TEST_F(LookingIntoTheList, TheListFileSizeCountsWhatTheStoreStillBuffers) {
    const HCTL control = Filled(2);
    EXPECT_EQ(driver::ListFileBytes(control), 50002 + 14);
}

// A text of the list file that cannot be read whole: every read failing, a
// read cut short and the next failing, or the file ending inside the text.
// Each reader says so, and none hands over the part it read as the line.
struct ReadFault {
    enum class Kind { EveryReadFails, CutShortThenFails, FileEndsInTheText };
    const char* name;
    Kind kind;
};

struct FaultyReader {
    // The stream is for readers that write; the others leave it untouched, so the test can demand
    // an empty stream from each reader.
    const char* name;
    // True when the reader told the failure, with nothing of the line given as its text.
    std::function<bool(HCTL control, std::FILE* out)> tellsTheFailure;
};

// Each of the four readers meets each of the three faults, which makes twelve tests.
class ReadingAFaultyListFile : public LookingIntoTheList,
                               public testing::WithParamInterface<std::tuple<FaultyReader, ReadFault>> {};

constexpr LONG LAST_LINE = 5001;

TEST_P(ReadingAFaultyListFile, TellsTheFailureAndGivesNoLineCut) {
    // No fault is set until the list is filled and its size taken, so the set-up runs undisturbed
    // and only the reader under test meets the failure.
    driver::FaultyFileSystem files;
    const HCTL control = Filled(LAST_LINE + 1);  // the last line's offset in the buffer, its text in the file
    Select(control, LAST_LINE, LAST_LINE);
    const std::optional<long long> bytes = driver::ListFileBytes(control);
    ASSERT_TRUE(bytes);
    switch (std::get<1>(GetParam()).kind) {
        case ReadFault::Kind::EveryReadFails:
            // The offset and size are ignored: a read fails wherever it starts, while other calls
            // still succeed.
            files.fails = [](Call call, std::int64_t, std::size_t) { return call == Call::Read; };
            break;
        case ReadFault::Kind::CutShortThenFails: {
            // The last line's text ends the file: its first read gives 3 bytes, the next fails.
            const std::int64_t text = *bytes - static_cast<std::int64_t>(std::string("line 5001\n").size());
            files.readLimit = 3;
            files.fails = [text](Call call, std::int64_t at, std::size_t) { return call == Call::Read && at > text; };
            break;
        }
        case ReadFault::Kind::FileEndsInTheText:
            ASSERT_EQ(::truncate(Record(control).TempFileName, *bytes - 3), 0);
            break;
    }
    char* written = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&written, &size);
    EXPECT_TRUE(std::get<0>(GetParam()).tellsTheFailure(control, out));
    std::fclose(out);
    EXPECT_EQ(std::string(written, size), "") << "a cut line was written";
    std::free(written);
}

INSTANTIATE_TEST_SUITE_P(
    Readers, ReadingAFaultyListFile,
    testing::Combine(testing::Values(FaultyReader{"LineText",
                                                  [](HCTL control, std::FILE*) {
                                                      const driver::LineRead read =
                                                          driver::LineText(control, LAST_LINE);
                                                      // Both halves matter: the failure is flagged, and
                                                      // the part that was read is not offered as text.
                                                      return read.unreadable && !read.text;
                                                  }},
                                     FaultyReader{"FindForward",
                                                  [](HCTL control, std::FILE*) {
                                                      // The second member tells a search that could not
                                                      // read from one that found nothing. "absent" is in
                                                      // no line, and the search starts at the faulty line,
                                                      // so it cannot end with a match first.
                                                      return driver::FindLine(control, LAST_LINE, "absent",
                                                                              driver::FindDirection::Forward) ==
                                                             driver::FoundLine{std::nullopt, true};
                                                  }},
                                     FaultyReader{"FindBackward",
                                                  [](HCTL control, std::FILE*) {
                                                      // Backward also begins with the line it is given, so
                                                      // it meets the same fault from the other direction.
                                                      return driver::FindLine(control, LAST_LINE, "absent",
                                                                              driver::FindDirection::Backward) ==
                                                             driver::FoundLine{std::nullopt, true};
                                                  }},
                                     FaultyReader{"WriteSelectedLines",
                                                  [](HCTL control, std::FILE* out) {
                                                      return driver::WriteSelectedLines(control, out) ==
                                                             driver::LinesWritten::ListUnreadable;
                                                  }}),
                     testing::Values(ReadFault{"EveryReadFails", ReadFault::Kind::EveryReadFails},
                                     ReadFault{"CutShortThenFails", ReadFault::Kind::CutShortThenFails},
                                     ReadFault{"FileEndsInTheText", ReadFault::Kind::FileEndsInTheText})),
    test_support::CaseNames{"_"});

}  // namespace
