#include "view/row_drawing.h"

#include <algorithm>
#include <cstdint>

#include "store/line_store.h"
#include "store/lines.h"
#include "view/list_options.h"
#include "view/text_columns.h"

namespace {

struct Row {
    INT16 top;
    INT16 height;
    bool threeD;
};

// Bytes of the line that are drawn in one call, from x pixels from the
// text's start.
struct Span {
    INT16 first = 0;
    INT16 length = 0;
    std::int32_t x = 0;
};

// Draws the text at row top y as if from x = -shift, in whole runs between
// tabs but for their pieces wholly outside the client area, whose x would not
// fit the drawing layer's 16 bits. Answers where the text ends, in client
// pixels, or a place at or past the right edge when it goes on beyond it.
std::int32_t DrawLineText(const RunPaint& paint, const TextTabs& tabs, std::int32_t shift, INT16 y, INT16 length) {
    const std::int32_t rightEdge = shift + paint.right;
    Span span;
    auto draw = [&] {
        if (span.length > 0)
            TextOut(paint.dc, static_cast<INT16>(span.x - shift), y, paint.lineBuffer + span.first, span.length);
        span.length = 0;
    };
    const std::int32_t end = LayOutText(paint.dc, paint.lineBuffer, length, tabs, [&](const TextPiece& piece) {
        if (piece.x >= rightEdge) return false;
        if (piece.x + piece.width <= shift) return true;
        if (span.length > 0 && span.first + span.length != piece.first) draw();
        if (span.length == 0) span = Span{piece.first, 0, piece.x};
        span.length = static_cast<INT16>(span.length + piece.length);
        return true;
    });
    draw();
    return end - shift;
}

void Fill(const RunPaint& paint, INT16 left, INT16 top, INT16 right, INT16 bottom, HBRUSH brush) {
    RECT rect;
    SetRect(&rect, left, top, right, bottom);
    FillRect(paint.dc, &rect, brush);
}

// The line in this slot of the current block, drawn at the row's top.
void DrawLine(RunPaint& paint, const ControlRecord& record, const TextTabs& tabs, const BlockRecord* block, LONG slot,
              const Row& row) {
    FetchLine(record, block, static_cast<WORD>(slot), paint.lineBuffer, FetchVariant::Painting);
    const INT16 length = lstrlen(paint.lineBuffer);

    const bool selected = block->SelectedFlag[slot] != 0;
    if (selected) {
        SetBkColor(paint.dc, paint.highlight);
        SetTextColor(paint.dc, paint.highlightText);
    }
    const HBRUSH rowBrush = selected ? paint.highlightBrush : paint.background;

    const INT16 y = row.top;
    // Wider than 16 bits: a row scrolls as far as the range's 32,767 columns.
    const std::int32_t shift = std::int32_t{paint.hpos} * paint.avg;
    const auto rowTop = static_cast<INT16>(row.threeD ? y - 1 : y);
    const auto rowBottom = static_cast<INT16>(row.threeD ? y + row.height + 1 : y + row.height);
    if (!tabs.Expand() && shift >= 0) {
        // The text's cell, from the row's left edge (the text starts there or
        // left of it) to the text's end, is drawn opaque over whatever is
        // there, and the rest of its height is filled after the text: only
        // the row's parts above and below the cell are filled first.
        const auto cellBottom = static_cast<INT16>(y + paint.cellHeight);
        if (rowTop < y) Fill(paint, 0, rowTop, paint.right, y, rowBrush);
        if (cellBottom < rowBottom) Fill(paint, 0, cellBottom, paint.right, rowBottom, rowBrush);
    } else {
        Fill(paint, 0, rowTop, paint.right, rowBottom, rowBrush);
    }

    const std::int32_t textEnd = DrawLineText(paint, tabs, shift, y, length);
    if (textEnd <= paint.right) {
        const auto fillFrom = static_cast<INT16>(std::max(textEnd, std::int32_t{0}));
        Fill(paint, fillFrom, y, paint.right, static_cast<INT16>(y + row.height), rowBrush);
    }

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

// Past the last line: the background from the row's top down.
void FillBelowLastLine(const RunPaint& paint, INT16 y, bool threeD) {
    Fill(paint, 0, threeD ? static_cast<INT16>(y - 1) : y, paint.right, paint.bottom, paint.background);
}

void RecordFocus(RunPaint& paint, INT16 y, INT16 rowHeight) {
    SetRect(&paint.focus, 0, y, paint.right, static_cast<INT16>(y + rowHeight));
    paint.focusRecorded = true;
}

// Kept as is: while the line index is below 5000 it is also read as a slot
// of the buffer's block, and an empty slot there moves the line on to the
// next slot that holds a line, or to 5000; the slot the next row is read
// from does not move. A list of fewer than 5000 lines holds no line after
// its last, so this ends the row loop there, before the fill past the last
// line.
LONG SkipEmptySlots(const BlockRecord* block, LONG line) {
    if (line >= LINES_PER_BLOCK) return line;
    while (block->LineOffset[line] == 0) {
        ++line;
        if (line == LINES_PER_BLOCK) break;
    }
    return line;
}

}  // namespace

void DrawRows(RunPaint& paint, ControlRecord& record, BlockRecord* block) {
    const bool threeD = record.ListStyle == LIST_STYLE_THREE_D;
    const auto rowHeight = static_cast<INT16>(record.RowHeight);
    const LONG rows = record.VisibleRows <= record.ListCount ? record.VisibleRows : record.ListCount;
    // Widened so that a TopIndex near the top of the line index range still
    // reaches the fill past the last line.
    const std::int64_t endLine = static_cast<std::int64_t>(record.TopIndex) + rows;

    // Whether the buffer holds the block the rows are read from. PageInBlock
    // refuses a block that does not exist (past the last one) or cannot be
    // read; such rows are filled as past the last line.
    // The stops in columns from the text's own start, so that the whole row,
    // its tab columns too, moves left by the scrolled columns.
    const TextTabs tabs(record.TabStops, std::min(INT16{record.TabCount}, MAX_TAB_STOPS), paint.avg);

    bool blockHeld = PageInTopBlock(record, block);
    INT16 y = threeD ? 1 : 0;
    // Two cursors. line counts the rows against endLine and ListCount and
    // finds the focus row; slot is where the row's text is read in the
    // buffer. Both step by one a row; only the empty-slot skip moves line
    // alone.
    LONG line = record.TopIndex;
    LONG slot = record.TopIndex % LINES_PER_BLOCK;
    while (line < endLine) {
        if (slot == LINES_PER_BLOCK) {
            blockHeld = PageInBlock(record.CurrentBlock + 1, 0, record, block);
            slot = 0;
        }
        if (line >= record.ListCount || !blockHeld) {
            FillBelowLastLine(paint, y, threeD);
            break;
        }

        DrawLine(paint, record, tabs, block, slot, Row{y, rowHeight, threeD});
        if (line == record.ListIndex) RecordFocus(paint, y, rowHeight);

        y = static_cast<INT16>(y + rowHeight);
        ++slot;
        ++line;
        if ((record.OptionFlags & LO_FREETOPINDEX) == 0) line = SkipEmptySlots(block, line);
    }
}
