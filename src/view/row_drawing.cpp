#include "view/row_drawing.h"

#include <cstdint>

#include "store/line_store.h"
#include "store/lines.h"
#include "view/list_options.h"

namespace {

struct Row {
    INT16 top;
    INT16 height;
    bool threeD;
};

INT16 MeasureText(const RunPaint& paint, const ControlRecord& record, INT16 length) {
    const DWORD extent = record.TabCount == 0 ? GetTextExtent(paint.dc, paint.lineBuffer, length)
                                              : GetTabbedTextExtent(paint.dc, paint.lineBuffer, length, record.TabCount,
                                                                    paint.measuringTabs);
    return static_cast<INT16>(LOWORD(extent));
}

void DrawLineText(const RunPaint& paint, const ControlRecord& record, INT16 x, INT16 y, INT16 length) {
    if (record.TabCount == 0) {
        TextOut(paint.dc, x, y, paint.lineBuffer, length);
    } else {
        TabbedTextOut(paint.dc, x, y, paint.lineBuffer, length, record.TabCount, record.TabStopPixels, 0);
    }
}

void Fill(const RunPaint& paint, INT16 left, INT16 top, INT16 right, INT16 bottom, HBRUSH brush) {
    RECT rect;
    SetRect(&rect, left, top, right, bottom);
    FillRect(paint.dc, &rect, brush);
}

// The line of slot s of the current block, drawn at row top y.
void DrawLine(RunPaint& paint, const ControlRecord& record, const BlockRecord* block, LONG s, const Row& row) {
    FetchLine(record, block, static_cast<WORD>(s), paint.lineBuffer, FetchVariant::Painting);
    const INT16 length = lstrlen(paint.lineBuffer);

    const bool selected = block->SelectedFlag[s] != 0;
    if (selected) {
        SetBkColor(paint.dc, paint.highlight);
        SetTextColor(paint.dc, paint.highlightText);
    }
    const HBRUSH rowBrush = selected ? paint.highlightBrush : paint.background;

    const INT16 y = row.top;
    if (row.threeD) {
        Fill(paint, 0, static_cast<INT16>(y - 1), paint.right, static_cast<INT16>(y + row.height + 1), rowBrush);
    } else {
        Fill(paint, 0, y, paint.right, static_cast<INT16>(y + row.height), rowBrush);
    }

    const INT16 shift = static_cast<INT16>(paint.hpos * paint.avg);
    const INT16 textEnd = static_cast<INT16>(MeasureText(paint, record, length) - shift);
    DrawLineText(paint, record, static_cast<INT16>(-shift), y, length);
    if (textEnd <= paint.right) Fill(paint, textEnd, y, paint.right, static_cast<INT16>(y + row.height), rowBrush);

    if (selected) {
        SetBkColor(paint.dc, paint.normalBack);
        SetTextColor(paint.dc, paint.normalText);
    }
}

// A TopIndex at or past ListCount may name a block that holds no lines or
// does not exist; it is not paged in, and the rows are filled as past the
// last line.
bool PageInTopBlock(ControlRecord& record, BlockRecord* block) {
    if (record.TopIndex >= record.ListCount) return false;
    if (record.TopIndex / LINES_PER_BLOCK == record.CurrentBlock) return true;
    return PageInBlock(0, record.TopIndex, record, block);
}

}  // namespace

void DrawRows(RunPaint& paint, ControlRecord& record, BlockRecord* block) {
    const bool threeD = record.ListStyle == LIST_STYLE_THREE_D;
    const auto rowHeight = static_cast<INT16>(record.RowHeight);
    const LONG rows = record.VisibleRows <= record.ListCount ? record.VisibleRows : record.ListCount;
    // Widened so that a TopIndex near the top of the line index range still
    // reaches the fill past the last line.
    const std::int64_t end = static_cast<std::int64_t>(record.TopIndex) + rows;

    // Whether the buffer holds the block of line i. PageInBlock refuses a
    // block that does not exist (past the last one) or cannot be read; such
    // rows are filled as past the last line.
    bool blockHeld = PageInTopBlock(record, block);
    INT16 y = threeD ? 1 : 0;
    LONG i = record.TopIndex;
    LONG s = record.TopIndex % LINES_PER_BLOCK;
    while (i < end) {
        if (s == LINES_PER_BLOCK) {
            blockHeld = PageInBlock(record.CurrentBlock + 1, 0, record, block);
            s = 0;
        }
        if (i >= record.ListCount || !blockHeld) {
            Fill(paint, 0, threeD ? static_cast<INT16>(y - 1) : y, paint.right, paint.bottom, paint.background);
            break;
        }

        DrawLine(paint, record, block, s, Row{y, rowHeight, threeD});
        if (i == record.ListIndex) {
            SetRect(&paint.focus, 0, y, paint.right, static_cast<INT16>(y + rowHeight));
            paint.focusRecorded = true;
        }

        y = static_cast<INT16>(y + rowHeight);
        ++s;
        ++i;

        // While i is a slot of block 0, which the buffer then holds, an empty
        // slot means no further line: the loop ends after the last line of a
        // short list without the fill above. The slot s is not advanced.
        if ((record.OptionFlags & LO_FREETOPINDEX) == 0 && i < LINES_PER_BLOCK) {
            while (block->LineOffset[i] == 0) {
                ++i;
                if (i == LINES_PER_BLOCK) break;
            }
        }
    }
}
