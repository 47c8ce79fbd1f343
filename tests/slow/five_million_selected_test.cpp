// A full list with every line selected: what an action costs afterwards is
// counted in block reads, which must not grow with the lines selected.
#include <gtest/gtest.h>

#include <string>

#include "driver/counting_list_file_system.h"
#include "driver/input.h"
#include "driver/klova_form.h"
#include "driver/list_reading.h"
#include "host/vbapi.h"
#include "platform/common/user/user.h"
#include "store/control_record.h"

namespace {

constexpr BYTE NONE = 0;
constexpr BYTE EXTENDED = 2;
constexpr LONG BASIC_TRUE = -1;

class FiveMillionSelected : public ::testing::Test {
protected:
    // Memory does not move at every unlock: the fill takes a second, not ten.
    driver::KlovaForm klova_{false, 400, 300};

    HCTL MakeFullList(BYTE mode) {
        const HCTL control = klova_.Create(MODE_RUN, "", {0, 0, 300, 200}).control;
        DerefControlRecord(control)->MultiSelect = mode;
        for (LONG line = 0; line < MAX_LINES; ++line)
            EXPECT_EQ(klova_.AddLine(Window(control), "line " + std::to_string(line)), 0);
        platform::user::DispatchPaints();
        return control;
    }
    HWND Window(HCTL control) const { return klova_.Window(control); }
    const ControlRecord& Record(HCTL control) const { return *DerefControlRecord(control); }
};

// Each case starts with every line selected, then counts the reads of two
// actions: the first, which clears the selection, may read each block once;
// the second has one line selected before it.
TEST_F(FiveMillionSelected, TheCountReadsNoBlockAndAClearReadsEachBlockOnceThenNoMore) {
    const HCTL control = MakeFullList(EXTENDED);
    ASSERT_EQ(klova_.Exports().SelectRange(Window(control), BASIC_TRUE, 0, MAX_LINES - 1), 0);
    driver::CountingListFileSystem files;
    EXPECT_EQ(driver::SelectedLineCount(control), MAX_LINES);
    EXPECT_EQ(files.BlockReads(), 0) << "the count of selected lines reads no block";

    driver::PressKey(Window(control), VK_END);
    EXPECT_LE(files.BlockReads(), MAX_BLOCKS) << "the clear reads each block once at most";
    EXPECT_EQ(driver::SelectedLineCount(control), 1);
    EXPECT_EQ(driver::LinesIn(driver::SelectedRanges(control)), 1);

    files.Restart();
    driver::PressKey(Window(control), VK_HOME);
    EXPECT_LE(files.BlockReads(), 2) << "a key with one line selected reads the blocks it moves between";
    EXPECT_EQ(driver::FormatRanges(driver::SelectedRanges(control)), "0");
    EXPECT_EQ(driver::SelectedLineCount(control), 1);
}

// None mode: Shift+click from the first line to the last selects them all,
// and only a plain click clears them; the viewer's go-to makes one.
TEST_F(FiveMillionSelected, InNoneModeAPlainClickClearsThemReadingEachBlockOnce) {
    const HCTL control = MakeFullList(NONE);
    driver::PressKey(Window(control), VK_END);
    const POINT lastRow = driver::RowMiddle(Record(control), Record(control).VisibleRows - 1);
    driver::SendMouse(Window(control), WM_LBUTTONDOWN, lastRow, {.shift = true});
    driver::SendMouse(Window(control), WM_LBUTTONUP, lastRow);
    ASSERT_EQ(driver::SelectedLineCount(control), MAX_LINES);

    driver::CountingListFileSystem files;
    driver::SendMouse(Window(control), WM_LBUTTONDOWN, lastRow);
    driver::SendMouse(Window(control), WM_LBUTTONUP, lastRow);
    EXPECT_LE(files.BlockReads(), MAX_BLOCKS);
    EXPECT_EQ(driver::FormatRanges(driver::SelectedRanges(control)), std::to_string(MAX_LINES - 1));

    files.Restart();
    driver::SendMouse(Window(control), WM_LBUTTONDOWN, lastRow);
    driver::SendMouse(Window(control), WM_LBUTTONUP, lastRow);
    EXPECT_LE(files.BlockReads(), 1) << "a click with one line selected clears no other block";
    EXPECT_EQ(driver::SelectedLineCount(control), 1);
}

}  // namespace
