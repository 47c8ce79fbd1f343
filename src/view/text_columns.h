// Where the pieces of a row's text go, in 32-bit pixels from the text's own
// start: the runs between tabs, each tab taken on to the next stop. The
// drawing layer measures and draws in 16 bits, so a text is measured and
// drawn in pieces short enough for those, and a tab is expanded here rather
// than by the layer, whose stops and widths stop at 32,767 pixels.
#pragma once

#include <cstdint>

#include "view/win16.h"

namespace klova {

// Tab stops in columns, and where they take a tab in pixels, by the rule the
// drawing layer follows for its own tabbed text (so that a row looks the
// same whichever draws it): the first stop beyond x, in the order given;
// with a single stop, every multiple of it; past the last of several stops,
// or a single stop not above 0, every multiple of eight columns.
class TextTabs {
public:
    TextTabs(const INT16* stops, INT16 count, INT16 avg);

    // Without stops a text has no tab columns, and a tab is a character like
    // any other.
    bool Expand() const { return count_ > 0; }
    std::int32_t After(std::int32_t x) const;

private:
    const INT16* stops_;
    INT16 count_;
    std::int32_t avg_;
    std::int32_t spacing_;
};

// Bytes [first, first + length) of a text, none of them a tab, that start x
// pixels from the text's start and are width pixels wide.
struct TextPiece {
    INT16 first;
    INT16 length;
    std::int32_t x;
    std::int32_t width;
};

// Hands each piece of the text, left to right, to visit, which answers
// whether to go on. Answers where the text ends, or where the piece that
// stopped the walk starts.
template <typename Visit>
std::int32_t LayOutText(HDC dc, LPCSTR text, INT16 length, const TextTabs& tabs, Visit visit);

// The text's width in pixels, its tabs expanded.
std::int32_t TextWidth(HDC dc, LPCSTR text, INT16 length, const TextTabs& tabs);

// ---- Implementation ----

namespace text_columns_detail {

// Short enough that a piece measures within 16 bits with glyphs up to 511
// pixels wide.
constexpr INT16 PIECE_BYTES = 128;

INT16 PieceEnd(LPCSTR text, INT16 first, INT16 runEnd);

}  // namespace text_columns_detail

template <typename Visit>
std::int32_t LayOutText(HDC dc, LPCSTR text, INT16 length, const TextTabs& tabs, Visit visit) {
    std::int32_t x = 0;
    INT16 first = 0;
    INT16 runEnd = 0;  // where the run between tabs that holds first ends, found once for all its pieces
    while (first < length) {
        if (tabs.Expand() && text[first] == '\t') {
            x = tabs.After(x);
            ++first;
            continue;
        }
        if (first >= runEnd) {
            runEnd = first;
            while (runEnd < length && !(tabs.Expand() && text[runEnd] == '\t')) ++runEnd;
        }
        const INT16 end = text_columns_detail::PieceEnd(text, first, runEnd);
        const auto pieceLength = static_cast<INT16>(end - first);
        const TextPiece piece{first, pieceLength, x, LOWORD(GetTextExtent(dc, text + first, pieceLength))};
        if (!visit(piece)) return x;
        x += piece.width;
        first = end;
    }
    return x;
}

}  // namespace klova
