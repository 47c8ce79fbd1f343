// What a paint and a List read cost in reads of the list file: the texts of
// a page come from one read, or two where the page spans two blocks, and a
// line read at random costs one block read and one text read.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "driver/counting_file_system.h"
#include "paint_fixture.h"
#include "store/lines.h"
#include "support/case_names.h"

namespace {

using test_support::PrintTo;

class PaintReads : public PaintTest {
protected:
    static constexpr LONG LINES = LINES_PER_BLOCK * 3;

    void SetUp() override {
        CreateControl(200, 340);
        AppendLines(LINES, "line of about thirty bytes, no ");
    }
};

struct Page {
    const char* name;
    LONG topIndex;
    long blockReads;
    long textReads;
};

class PagePaintReads : public PaintReads, public testing::WithParamInterface<Page> {};

TEST_P(PagePaintReads, ThePagesTextsTakeOneReadForEachBlock) {
    driver::CountingFileSystem files;
    Record()->TopIndex = GetParam().topIndex;
    Paint();
    const LONG rows = Record()->VisibleRows;
    ASSERT_GE(rows, 20);
    EXPECT_EQ(files.BlockReads(), GetParam().blockReads);
    EXPECT_EQ(files.TextReads(), GetParam().textReads);
}

INSTANTIATE_TEST_SUITE_P(PaintReads, PagePaintReads,
                         // Block 2 is in the buffer after the appends.
                         testing::Values(Page{"InTheMiddleOfABlock", LINES_PER_BLOCK + 2000, 1, 1},
                                         Page{"AcrossTwoBlocks", 2 * LINES_PER_BLOCK - 10, 2, 2}),
                         test_support::CaseNames{});

TEST_F(PaintReads, ALineReadAtRandomCostsOneBlockReadAndOneTextRead) {
    const LONG line = LINES_PER_BLOCK + 1234;
    ASSERT_EQ(host_.SetProperty(control_, "ListIndex", std::nullopt, platform::host::PropertyValue(line)), 0);
    driver::CountingFileSystem files;
    const platform::host::PropertyResult read = host_.GetProperty(control_, "List", WORD{0});
    EXPECT_EQ(read.error, 0);
    EXPECT_EQ(std::get<std::string>(read.value), "line of about thirty bytes, no " + std::to_string(line));
    EXPECT_EQ(files.BlockReads(), 1);
    EXPECT_EQ(files.TextReads(), 1);
}

}  // namespace
