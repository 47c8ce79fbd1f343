#include "view/text_columns.h"

TextTabs::TextTabs(const INT16* stops, INT16 count, INT16 avg)
    : stops_(stops), count_(count), avg_(avg > 0 ? avg : 1), spacing_(8 * avg_) {
    if (count_ == 1 && stops_[0] > 0) spacing_ = stops_[0] * avg_;
}

std::int32_t TextTabs::After(std::int32_t x) const {
    if (count_ > 1) {
        for (INT16 k = 0; k < count_; ++k)
            if (stops_[k] * avg_ > x) return stops_[k] * avg_;
    }
    return (x / spacing_ + 1) * spacing_;
}

namespace text_columns_detail {

// A piece ends before a byte that starts a character in UTF-8 too (any but
// 10xxxxxx), so that a code page of several bytes a character is measured
// in whole characters; a text with no such byte near the cut is of a code
// page of one byte a character and is cut where it stands.
INT16 PieceEnd(LPCSTR text, INT16 first, INT16 runEnd) {
    if (runEnd - first <= PIECE_BYTES) return runEnd;
    const auto cut = static_cast<INT16>(first + PIECE_BYTES);
    for (INT16 back = 0; back < 4; ++back) {
        const auto byte = static_cast<unsigned char>(text[cut - back]);
        if ((byte & 0xC0) != 0x80) return static_cast<INT16>(cut - back);
    }
    return cut;
}

}  // namespace text_columns_detail

std::int32_t TextWidth(HDC dc, LPCSTR text, INT16 length, const TextTabs& tabs) {
    return LayOutText(dc, text, length, tabs, [](const TextPiece&) { return true; });
}
