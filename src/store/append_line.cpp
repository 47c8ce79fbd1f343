#include <algorithm>
#include <cstdint>
#include <cstring>

#include "host/errors.h"
#include "host/library_values.h"
#include "store/line_store.h"
#include "store/lines.h"
#include "store/list_file_table.h"
#include "view/control_font.h"
#include "view/scroll_bar_flags.h"
#include "view/text_columns.h"
#include "view/vertical_range.h"

namespace {

// Gives up a rollover whose new block cannot be used: the buffer holds that
// block, not the full one, which is safe in the file.
void UndoRollOver(ControlRecord& record, ListFile& listFile) {
    listFile.DiscardFrom(record.BlockPos[record.CurrentBlock]);
    record.CurrentBlock = NO_BLOCK;
    record.LastBlock = static_cast<INT16>(record.LastBlock - 1);
    record.LastBlockFill = LINES_PER_BLOCK;
}

// Stores the full last block and starts a new, empty one after the texts.
bool RollOver(ControlRecord& record, BlockRecord* buffer, ListFile& listFile) {
    if (!listFile.WriteBlock(record.BlockPos[record.CurrentBlock], *buffer)) {
        // Its stored copy may be torn now: write it again when it is paged out.
        buffer->BlockDirty = 1;
        return false;
    }
    listFile.Selected().Stored(record.CurrentBlock, *buffer, LINES_PER_BLOCK);
    record.CurrentBlock = static_cast<INT16>(record.CurrentBlock + 1);
    if (record.CurrentBlock > record.LastBlock) {
        record.LastBlock = static_cast<INT16>(record.LastBlock + 1);
    }
    record.LastBlockFill = 0;
    buffer->BlockDirty = 0;
    record.BlockPos[record.CurrentBlock] = static_cast<LONG>(listFile.End());
    // Selected flags and item data keep the full block's values until each slot is used.
    for (LONG slot = 0; slot < LINES_PER_BLOCK; ++slot) {
        buffer->LineOffset[slot] = 0;
    }
    if (!listFile.AppendBlock(*buffer)) {
        UndoRollOver(record, listFile);
        return false;
    }
    listFile.Selected().Stored(record.CurrentBlock, *buffer, 0);
    return true;
}

// The file part of an append: the text at the end of the file and its slot
// in the last block. On a refusal the list is as it was.
LONG StoreLine(ControlRecord& record, BlockRecord* buffer, ListFile& listFile, LPCSTR text, std::size_t length) {
    if (record.LastBlock != record.CurrentBlock && !PageInBlock(record.LastBlock, 0, record, buffer)) {
        return ERR_WRITE_LIST_FILE;
    }
    const bool lastBlockFull = record.ListCount % LINES_PER_BLOCK == 0 && record.ListCount != 0;
    // Texts and blocks are found by signed 32-bit file positions.
    if (listFile.End() + (lastBlockFull ? BLOCK_BYTES : 0) > INT32_MAX) {
        return ERR_LIST_FULL;
    }
    if (lastBlockFull && !RollOver(record, buffer, listFile)) {
        return ERR_WRITE_LIST_FILE;
    }
    const auto textStart = static_cast<LONG>(listFile.End());
    if (!listFile.AppendText(text, length)) {
        if (lastBlockFull) {
            UndoRollOver(record, listFile);
        }
        return ERR_WRITE_LIST_FILE;
    }
    const WORD slot = record.LastBlockFill;
    buffer->LineOffset[slot] = textStart;
    buffer->SelectedFlag[slot] = 0;
    buffer->ItemDataValue[slot] = 0;
    buffer->BlockDirty = 1;
    record.ListCount += 1;
    record.LastBlockFill = static_cast<WORD>(record.LastBlockFill + 1);
    return 0;
}

// The average width of the font measured last, and 1 before any was.
INT16 ColumnWidth() {
    return std::max(LastMetrics.tmAveCharWidth, INT16{1});
}

// A line longer than all before it sets the horizontal range: its width in
// columns, measured with the control's font when there are tab stops, up to
// the 32,767 columns a scroll position can reach.
void NoteLongestLine(ControlRecord& record, HWND window, LPCSTR text, INT16 length) {
    record.MaxLineLength = length;
    record.WidestLineChars = length;
    // Kept as is: a column is as wide as the font that any control measured
    // last, and the range spans the rectangle measured last (library-wide
    // values); only until something has measured a column is one measured now.
    const bool measureMetrics = LastMetrics.tmAveCharWidth <= 0;
    const INT16 tabCount = std::min(INT16{record.TabCount}, MAX_TAB_STOPS);
    std::int32_t pixels = 0;
    if (measureMetrics || tabCount > 0) {
        HDC dc = GetDC(window);
        HGDIOBJ previous = SelectControlFont(dc, record.Font);
        if (measureMetrics) {
            GetTextMetrics(dc, &LastMetrics);
        }
        if (tabCount > 0) {
            pixels = TextWidth(dc, text, length, TextTabs(record.TabStops, tabCount, ColumnWidth()));
        }
        SelectObject(dc, previous);
        ReleaseDC(window, dc);
    }
    const INT16 avg = ColumnWidth();
    if (tabCount > 0) {
        record.WidestLineChars = static_cast<INT16>(std::min(pixels / avg, std::int32_t{INT16_MAX}));
    }
    SetColumnRange(record, window, static_cast<INT16>(LastRect.right - LastRect.left), avg);
}

// Whether the new line lies in a visible row or the row just below the last whole one.
bool NewLineVisible(const ControlRecord& record) {
    return std::int64_t{record.TopIndex} + record.VisibleRows >= std::int64_t{record.ListCount} - 1;
}

struct Appended {
    LONG refusal = 0;      // 0, or the code the append is refused with
    bool visible = false;  // the new line can be seen: the control must repaint
};

// The append but its repaint, on the record as the host holds it: nothing in
// it lets the host move memory.
Appended AddLine(ControlRecord& record, HWND window, LPCSTR text, std::size_t length) {
    ListFile* listFile = ListFileOf(record);
    if (listFile == nullptr) {
        return {ERR_OPEN_LIST_FILE};
    }
    // The length in full: a 16-bit one could not tell a too long line from a short one.
    if (length > MAX_LINE_BYTES) {
        return {ERR_LINE_TOO_LONG};
    }
    if (record.ListCount >= MAX_LINES) {
        return {ERR_LIST_FULL};
    }
    const HGLOBAL bufferHandle = record.BlockBuffer;
    const LONG refusal = StoreLine(record, LockBlockBuffer(bufferHandle), *listFile, text, length);
    GlobalUnlock(bufferHandle);
    if (refusal != 0) {
        return {refusal};
    }
    if (record.MaxLineLength < static_cast<INT16>(length)) {
        NoteLongestLine(record, window, text, static_cast<INT16>(length));
    }
    SetVerticalRange(window, record, NO_REDRAW);
    return {0, NewLineVisible(record)};
}

}  // namespace

LONG AppendLine(ControlRef control, LPCSTR text) {
    return AppendLine(control, text, std::strlen(text));
}

LONG AppendLine(ControlRef control, LPCSTR text, std::size_t length) {
    const Appended appended = AddLine(control.Record(), control.Window(), text, length);
    if (appended.refusal != 0) {
        return ReportError(static_cast<WORD>(appended.refusal));
    }
    if (appended.visible) {
        SendMessage(control.Window(), WM_PAINT, 0, 0);
    }
    return 0;
}
