// AppendLine: the slot and counters of a new line, the longest-line measures,
// the scroll ranges and the repaint, and the lines it refuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "host/errors.h"
#include "host/library_values.h"
#include "store/line_store.h"
#include "store/list_file.h"
#include "store/list_file_table.h"
#include "support/case_names.h"
#include "support/store_fixture.h"

namespace {

using test_support::PrintTo;

// Appends lines through the fixture and then looks wherever an append leaves a trace: the record's
// counters, the buffered block, the bytes of the list file, and the calls noted by the window
// double. Most tests of widths first fix the window width and average character width, so that
// columns can be worked out by hand. The measuring double gives ten pixels a character, which is
// where the expected pixel widths come from. Refused lines are checked the other way round: none
// of these traces may change.
class Appending : public StoreTest {
protected:
    // Fills in the values that a repaint or measurement would have left. With an average width in
    // place, an append need not measure the font for it. A width of 320 and an average of 8 make
    // 40 columns.
    void MeasureWindow(INT16 width, INT16 avg) {
        LastRect = RECT{0, 0, width, 100};
        LastMetrics.tmAveCharWidth = avg;
    }
};

TEST_F(Appending, ANewLineTakesTheNextSlotUnselectedAndWithoutItemData) {
    AppendLines(0, 3);
    EXPECT_EQ(Field(Record()->ListCount), 3);
    EXPECT_EQ(Field(Record()->LastBlockFill), 3);
    const BlockRecord buffer = Buffer();
    const std::string file = ListFileBytes();
    for (WORD slot = 0; slot < 3; ++slot) {
        // LineOffset is a position in the whole file, not within the block. The length of 7 is the
        // six characters of a one-digit line's text and its newline.
        EXPECT_EQ(file.substr(static_cast<std::size_t>(buffer.LineOffset[slot]), 7), LineText(slot) + "\n");
        EXPECT_EQ(Field(buffer.SelectedFlag[slot]), 0);
        EXPECT_EQ(Field(buffer.ItemDataValue[slot]), 0);
    }
    // An offset of 0 marks a slot that holds no line yet.
    EXPECT_EQ(Field(buffer.LineOffset[3]), 0);
    EXPECT_EQ(Field(buffer.BlockDirty), 1);
}

TEST_F(Appending, NewLinesStartUnselectedWhenTheLine5000BeforeWasSelected) {
    AppendLines(0, 5000);
    ChangeBuffer([](BlockRecord* buffer) {
        buffer->SelectedFlag[3] = 1;
        buffer->ItemDataValue[3] = 77;
        buffer->BlockDirty = 1;
    });
    AppendLines(5000, 4);
    const BlockRecord buffer = Buffer();
    EXPECT_EQ(Field(buffer.SelectedFlag[3]), 0);
    EXPECT_EQ(Field(buffer.ItemDataValue[3]), 0);
    // The new block's stored copy still carries the full block's values in slots not yet used.
    const std::string file = ListFileBytes();
    BlockRecord stored;
    // Copied out rather than cast, because a position inside the string's bytes need not be
    // aligned for a BlockRecord.
    std::memcpy(&stored, file.data() + Record()->BlockPos[1], sizeof stored);
    EXPECT_EQ(Field(stored.SelectedFlag[3]), 1);
    EXPECT_EQ(Field(stored.ItemDataValue[3]), 77);
    // Offsets are zeroed when the new block is first stored, while flags and item data are cleared
    // only as a slot is taken. Code that reads a stored block must therefore not trust those two
    // in a slot whose offset is 0.
    EXPECT_EQ(Field(stored.LineOffset[3]), 0);
}

// Twenty bytes is the longest text that leaves a new control's measures alone; the tests below
// measure texts of 21 bytes and more.
TEST_F(Appending, ShortTextsChangeNoMeasuresAndNoHorizontalRange) {
    ASSERT_EQ(Append(std::string(20, 'a')), 0);
    EXPECT_EQ(Field(Record()->MaxLineLength), 20);
    EXPECT_EQ(Field(Record()->WidestLineChars), 0);
    EXPECT_TRUE(windows.RangesOf(SB_HORZ).empty());
}

TEST_F(Appending, WithoutTabStopsTheWidestLineIsTheLongestInBytes) {
    MeasureWindow(320, 8);
    ASSERT_EQ(Append(std::string(30, 'a')), 0);
    ASSERT_EQ(Append(std::string(25, 'b')), 0);
    EXPECT_EQ(Field(Record()->MaxLineLength), 30);
    EXPECT_EQ(Field(Record()->WidestLineChars), 30);
    EXPECT_TRUE(windows.measures.empty());
    EXPECT_EQ(windows.openDCs, 0);
    // Only the first text sets a range. The second has 25 bytes, is no longer than the 30 already
    // known, and must not narrow it. As 30 columns fit in the window's 40, the maximum is the
    // width itself.
    const auto ranges = windows.RangesOf(SB_HORZ);
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0].maxPos, 30);
    EXPECT_EQ(ranges[0].redraw, 1);
}

std::vector<std::string> MeasuredTexts(const WindowDouble& windows) {
    std::vector<std::string> texts;
    for (const WindowDouble::Measure& measure : windows.measures) texts.push_back(measure.text);
    return texts;
}

TEST_F(Appending, WithTabStopsTheWidestLineIsMeasuredInTheControlsFontItsTabsExpandedFromItsStart) {
    MeasureWindow(320, 8);
    Record()->TabCount = 2;
    Record()->TabStops[0] = 4;  // 32 pixels
    Record()->TabStops[1] = 8;  // 64 pixels
    Record()->Font = 0x1234;
    ASSERT_EQ(Append("name\tvalue\tsome more text"), 0);
    // The text is split at its tabs and each piece is measured alone. The tabs are worked out from
    // the stops, so the drawing layer is never asked for their width.
    EXPECT_EQ(MeasuredTexts(windows), (std::vector<std::string>{"name", "value", "some more text"}));
    for (const WindowDouble::Measure& measure : windows.measures) EXPECT_EQ(measure.font, 0x1234);
    EXPECT_EQ(windows.openDCs, 0);
    // 40 pixels, a tab to the stop at 64, 50 pixels, a tab past the last stop
    // to the next multiple of eight columns (128), then 140 pixels.
    EXPECT_EQ(Field(Record()->WidestLineChars), (128 + 140) / 8);
}

// Widths past the drawing layer's 16 bits, up to the 32,767 columns that a
// scroll position reaches.
struct WideLine {
    const char* name;
    std::string text;
    INT16 widest;
    INT16 maximum;  // of the horizontal range, 40 columns wide
};

std::string Repeated(const std::string& piece, int times) {
    std::string text;
    for (int k = 0; k < times; ++k) text += piece;
    return text;
}

class WideLines : public Appending, public testing::WithParamInterface<WideLine> {};

// One stop at column 8 is 64 pixels, and tabs beyond it go on in steps of the same size. Each text
// is the control's first, so its width alone decides the range.
TEST_P(WideLines, KeepTheirWidthInColumns) {
    MeasureWindow(320, 8);
    Record()->TabCount = 1;
    Record()->TabStops[0] = 8;
    ASSERT_EQ(Append(GetParam().text), 0);
    EXPECT_EQ(Field(Record()->WidestLineChars), GetParam().widest);
    EXPECT_EQ(windows.RangesOf(SB_HORZ).back().maxPos, GetParam().maximum);
}

// Each "word" takes 40 pixels and its tab fills up to 64, so 2000 of them make 128,000 pixels or
// 16,000 columns. The 8000 characters make 80,000 pixels or 10,000 columns. The 32,767 tabs would
// make 262,136 columns and are held at 32,767, the most an INT16 can carry. The first range then
// ends at 15,962.
INSTANTIATE_TEST_SUITE_P(
    Cases, WideLines,
    testing::Values(WideLine{"TabbedOf128000Pixels", Repeated("word\t", 2000), 16000, 16000 - 40 + 2},
                    WideLine{"WithoutTabsOf80000Pixels", std::string(8000, 'x'), 10000, 10000 - 40 + 2},
                    WideLine{"OfMoreThan32767Columns", std::string(32767, '\t'), 32767, 32767 - 40 + 2}),
    test_support::CaseNames{});

TEST_F(Appending, WithoutAFontTheSystemFontMeasures) {
    MeasureWindow(320, 8);
    // Without a tab stop the width would be taken from the byte count and nothing measured. One
    // stop is enough to force a measurement, even for a text that has no tab.
    Record()->TabCount = 1;
    ASSERT_EQ(Append(std::string(21, 'a')), 0);
    ASSERT_EQ(windows.measures.size(), 1u);
    EXPECT_EQ(windows.measures[0].font, WindowDouble::SYSTEM_FONT_HANDLE);
}

TEST_F(Appending, BeforeAnythingMeasuredAColumnTheControlsFontIsMeasured) {
    // Only the rectangle is set; the average width is left for the append to find. It reads the
    // control's font, keeps the result in LastMetrics and uses it at once: 160 / 8 is 20 columns,
    // so 25 columns give a maximum of 7.
    LastRect = RECT{0, 0, 160, 100};
    Record()->Font = 0x2222;
    windows.metrics.tmAveCharWidth = 8;
    ASSERT_EQ(Append(std::string(25, 'a')), 0);
    EXPECT_EQ(windows.metricsFonts, (std::vector<HGDIOBJ>{0x2222}));
    EXPECT_EQ(LastMetrics.tmAveCharWidth, 8);
    EXPECT_EQ(windows.openDCs, 0);
    EXPECT_EQ(windows.RangesOf(SB_HORZ).at(0).maxPos, 25 - 160 / 8 + 2);
}

TEST_F(Appending, AFontWithoutAnAverageWidthDividesByNothing) {
    windows.metrics.tmAveCharWidth = 0;
    Record()->TabCount = 1;
    ASSERT_EQ(Append(std::string(25, 'a')), 0);
    // 25 characters measure 250 pixels. With no average width to divide by, the pixel count is
    // kept as it is.
    EXPECT_EQ(Field(Record()->WidestLineChars), 250);
}

// The widest line in columns and the range's expected maximum, for a window of 40 columns. Both
// functions only label the case, and Name keeps to letters and digits so that it can be part of a
// test name.
struct ColumnCase {
    INT16 widest;
    INT16 maximum;

    std::string Name() const { return "Widest" + std::to_string(widest); }
    std::string Description() const { return "widest line " + std::to_string(widest) + " columns"; }
};

class ColumnRange : public StoreTest, public testing::WithParamInterface<ColumnCase> {};

// Calls SetColumnRange directly, with the width put into the record by hand, so no append or
// measurement takes part.
TEST_P(ColumnRange, NarrowListsScrollByTheirWidthWideOnesTwoColumnsPastTheirEnd) {
    Record()->WidestLineChars = GetParam().widest;
    SetColumnRange(*Record(), WINDOW, 320, 8);
    ASSERT_EQ(windows.scrollRanges.size(), 1u);
    const WindowDouble::ScrollRange& range = windows.scrollRanges[0];
    EXPECT_EQ(range.window, WINDOW);
    EXPECT_EQ(range.bar, SB_HORZ);
    EXPECT_EQ(range.minPos, 0);
    EXPECT_EQ(range.maxPos, GetParam().maximum);
    EXPECT_EQ(range.redraw, 1);
}

// The window shows 320 / 8 = 40 columns. A width of 39 is still narrow and is used as it stands;
// 40 already counts as wide and gives 40 - 40 + 2 = 2, and 50 gives 12.
INSTANTIATE_TEST_SUITE_P(SetColumnRange, ColumnRange,
                         testing::Values(ColumnCase{30, 30}, ColumnCase{39, 39}, ColumnCase{40, 2}, ColumnCase{50, 12}),
                         test_support::CaseNames{});

TEST_F(Appending, BelowTenThousandLinesTheVerticalRangeFollowsTheCount) {
    Record()->VisibleRows = 5;
    AppendLines(0, 3);
    const auto ranges = windows.RangesOf(SB_VERT);
    ASSERT_EQ(ranges.size(), 3u);
    EXPECT_EQ(ranges[2].minPos, 0);
    // The maximum is the count less the visible rows and is passed on even when negative, here -2.
    // Each of the three appends sets its own range, without a redraw.
    EXPECT_EQ(ranges[2].maxPos, 3 - 5);
    EXPECT_EQ(ranges[2].redraw, 0);
}

TEST_F(Appending, TheTenThousandthLineSetsNoVerticalRange) {
    AppendLines(0, 9999);
    windows.scrollRanges.clear();
    AppendLines(9999, 2);
    EXPECT_TRUE(windows.RangesOf(SB_VERT).empty());
}

TEST_F(Appending, OnANewControlTheFirstLineRepaints) {
    AppendLines(0, 2);
    EXPECT_EQ(windows.paints, (std::vector<HWND>{WINDOW}));
}

TEST_F(Appending, LinesRepaintUpToTheRowJustBelowTheLastWholeOne) {
    Record()->TopIndex = 4;
    Record()->VisibleRows = 10;
    AppendLines(0, 16);
    // Line 14 has ListCount 15: 4 + 10 >= 14; line 15 does not.
    EXPECT_EQ(windows.paints.size(), 15u);
}

TEST_F(Appending, NothingIsKeptOfTheRecordAcrossTheRepaint) {
    // The repaint dereferences the control again, which moves its record, and pages block 0 in.
    Record()->VisibleRows = 30000;
    windows.onPaint = [this](HWND) {
        ControlRecord* record = DerefControlRecord(control);
        // The handle is kept in a local, so that locking and unlocking use the same one whatever
        // happens to the record in between.
        HGLOBAL handle = record->BlockBuffer;
        PageInBlock(0, 0, *record, LockBlockBuffer(handle));
        GlobalUnlock(handle);
    };
    AppendLines(0, 10002);
    windows.onPaint = nullptr;
    EXPECT_EQ(Field(Record()->ListCount), 10002);
    for (LONG index : {0, 4999, 5000, 9999, 10000, 10001}) {
        EXPECT_EQ(Fetch(index), LineText(index));
    }
}

// A line AppendLine refuses, and the control it is offered to.
struct Refusal {
    enum class Target { TwoLines, FullList, FullFile, WithoutStore, ClosedStore };
    const char* name;
    Target target;
    std::string text;
    WORD answer;
    const char* errorText;  // the text the host is given for the answer
};

// Brings a control into the state that a case names, and takes copies of its record and file. The
// test compares these copies before and after the refused line.
class RefusedLines : public Appending, public testing::WithParamInterface<Refusal> {
protected:
    // Returns the control that the line is to be offered to. This is the fixture's own, except for
    // the case that needs one created without a store.
    HCTL Target(Refusal::Target target) {
        switch (target) {
            case Refusal::Target::TwoLines:
                AppendLines(0, 2);
                return control;
            case Refusal::Target::FullList:
                // Only the count is looked at before anything else; the slow tests fill a list for real.
                Record()->ListCount = MAX_LINES;
                return control;
            case Refusal::Target::FullFile: {
                // Longest lines until the file's end is past what a signed 32-bit position reaches,
                // on a file that keeps none of them.
                files.keepsNothing = true;
                // With its newline such a line takes 32,768 bytes, so at most 65,536 of them carry
                // the end past INT32_MAX. The block records in between make it a few less.
                const std::string longest(MAX_LINE_BYTES, 'f');
                while (ListFileOf(*Record())->End() <= INT32_MAX) EXPECT_EQ(Append(longest), 0);
                return control;
            }
            case Refusal::Target::WithoutStore: {
                const HCTL designControl = host.AddControl(0x0300);  // created in design mode: no store
                host.Record(designControl)->MaxLineLength = 20;
                return designControl;
            }
            case Refusal::Target::ClosedStore:
                CloseLineStore(*Record());
                return control;
        }
        return 0;
    }
    // Takes the whole record as raw bytes, so a change to a field that no test names is noticed
    // too.
    std::vector<BYTE> RecordBytes(HCTL target) const {
        const auto* bytes = reinterpret_cast<const BYTE*>(host.Record(target));
        return std::vector<BYTE>(bytes, bytes + sizeof(ControlRecord));
    }
    // What the store holds, its buffered bytes too; none without a store.
    std::optional<std::string> StoreBytes(HCTL target) const {
        // A control without a store and one whose store was closed both give nullopt, which the
        // test tells apart from an empty file.
        if (!HasLineStore(*host.Record(target))) return std::nullopt;
        EXPECT_TRUE(FlushLineStore(*host.Record(target)));
        return FileBytes(host.Record(target)->TempFileName);
    }
};

TEST_P(RefusedLines, AreAnsweredWithTheirErrorAndChangeNothing) {
    const Refusal& c = GetParam();
    const HCTL target = Target(c.target);
    const HWND window = target == control ? WINDOW : 0x0300;
    const std::vector<BYTE> record = RecordBytes(target);
    // Reading the store flushes it and may call the file system. It therefore comes before the
    // logs are cleared, and the second reading comes after the call count has been checked;
    // otherwise the flush would be counted as the append's work.
    const std::optional<std::string> file = StoreBytes(target);
    windows.scrollRanges.clear();
    windows.paints.clear();
    files.calls.clear();
    EXPECT_EQ(AppendLine(ControlRef(window, target), c.text.c_str()), c.answer);
    ASSERT_FALSE(host.errors.empty());
    EXPECT_EQ(host.errors.back(), (std::pair<WORD, std::string>{c.answer, c.errorText}));
    EXPECT_EQ(RecordBytes(target), record);
    EXPECT_EQ(files.CallCount(), 0);
    EXPECT_TRUE(windows.scrollRanges.empty());
    EXPECT_TRUE(windows.paints.empty());
    const std::optional<std::string> after = StoreBytes(target);
    // Asserted rather than expected, because the comparison below dereferences both values.
    ASSERT_EQ(after.has_value(), file.has_value());
    if (file) {
        EXPECT_TRUE(SameBytes(*after, *file));
    }
}

// The two-line control can take more lines, so there only the text's length is at fault. A full
// list and a full file share one answer, as do a missing and a closed store.
INSTANTIATE_TEST_SUITE_P(
    Appending, RefusedLines,
    testing::Values(
        Refusal{"ALineLongerThan32767Bytes", Refusal::Target::TwoLines, std::string(MAX_LINE_BYTES + 1, 'x'),
                ERR_LINE_TOO_LONG, "Line Too Long"},
        Refusal{"TheLineAfterAFullList", Refusal::Target::FullList, "one too many", ERR_LIST_FULL, "List Is Full"},
        Refusal{"TheLineAfterAFullFile", Refusal::Target::FullFile, "one too many", ERR_LIST_FULL, "List Is Full"},
        Refusal{"AControlWithoutAStore", Refusal::Target::WithoutStore, "text", ERR_OPEN_LIST_FILE,
                "Unable to Open List File"},
        Refusal{"AClosedStore", Refusal::Target::ClosedStore, "text", ERR_OPEN_LIST_FILE, "Unable to Open List File"}),
    test_support::CaseNames{});

}  // namespace
