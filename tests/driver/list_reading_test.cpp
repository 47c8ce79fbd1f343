// The driver's looks into a list: the selected lines as ranges and their
// count, the texts of lines and of the selection, and the list file's size,
// none of which changes the control.
#include "driver/list_reading.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/klova_control_fixture.h"

namespace {

struct RangesCase {
    std::vector<driver::LineRange> ranges;
    std::string text;
    long lines;
};

class FormattingRanges : public testing::TestWithParam<RangesCase> {};

TEST_P(FormattingRanges, ShowFirstAndLastAndCountTheLines) {
    EXPECT_EQ(driver::FormatRanges(GetParam().ranges), GetParam().text);
    EXPECT_EQ(driver::LinesIn(GetParam().ranges), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Ranges, FormattingRanges,
                         testing::Values(RangesCase{{}, "none", 0}, RangesCase{{{7, 7}}, "7", 1},
                                         RangesCase{{{10, 12}, {15, 15}, {4999, 5001}}, "10-12 15 4999-5001", 7}));

class LookingIntoTheList : public KlovaControlTest {
protected:
    HCTL Filled(LONG lines) {
        const HCTL control = CreateRun();
        Record(control).MultiSelect = 2;
        for (LONG line = 0; line < lines; ++line)
            EXPECT_EQ(klova_.AddLine(Window(control), "line " + std::to_string(line)), 0);
        return control;
    }
    void Select(HCTL control, LONG first, LONG last) {
        ASSERT_EQ(klova_.Exports().SelectRange(Window(control), -1, first, last), 0);
    }
    // What WriteSelectedLines writes, or "refused".
    std::string Written(HCTL control) {
        char* bytes = nullptr;
        std::size_t size = 0;
        std::FILE* out = open_memstream(&bytes, &size);
        const bool written = driver::WriteSelectedLines(control, out);
        std::fclose(out);
        std::string text(bytes, size);
        std::free(bytes);
        return written ? text : "refused";
    }
};

TEST_F(LookingIntoTheList, TheSelectionIsSeenInEveryBlockAndWrittenInOrder) {
    const HCTL control = Filled(10003);
    Select(control, 2, 3);
    Select(control, 4999, 5000);
    Select(control, 10002, 10002);
    const INT16 current = Record(control).CurrentBlock;

    EXPECT_EQ(driver::FormatRanges(driver::SelectedRanges(control)), "2-3 4999-5000 10002");
    EXPECT_EQ(Written(control), "line 2\nline 3\nline 4999\nline 5000\nline 10002\n");
    EXPECT_EQ(+Record(control).CurrentBlock, current);
}

TEST_F(LookingIntoTheList, LinesAreReadAsTheListFileHoldsThem) {
    const HCTL control = Filled(5002);
    EXPECT_EQ(driver::LineText(control, 0), "line 0");
    EXPECT_EQ(driver::LineText(control, 5001), "line 5001");
    EXPECT_EQ(driver::LineText(control, 5002), std::nullopt);
}

TEST_F(LookingIntoTheList, AControlWithoutAStoreHasNoLinesAndNoFile) {
    const HCTL control = Create(MODE_DESIGN);
    EXPECT_TRUE(driver::SelectedRanges(control).empty());
    EXPECT_EQ(driver::LineText(control, 0), std::nullopt);
    EXPECT_EQ(Written(control), "");
    EXPECT_EQ(driver::ListFileBytes(control), std::nullopt);
}

TEST_F(LookingIntoTheList, TheListFileSizeCountsWhatTheStoreStillBuffers) {
    const HCTL control = Filled(2);
    EXPECT_EQ(driver::ListFileBytes(control), 50002 + 14);
}

}  // namespace
