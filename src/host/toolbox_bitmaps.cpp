/*
 * Builds four 4-bit device-independent bitmaps at compile time from pictures written as text, one
 * hexadecimal palette index per character. MakeDib turns a picture into header, palette and packed
 * pixels; the results are constant arrays, and BITMAPS pairs each with its resource number.
 * ToolboxBitmaps hands out that table as a span, so nothing is copied or allocated. To change a
 * picture, edit its strings and keep each row 28 characters long.
 */
#include "host/toolbox_bitmaps.h"

#include <array>
#include <string_view>

namespace klova {

namespace {

// One hexadecimal digit per pixel: the palette index. 0 black, 1 dark red,
// 7 light grey, 8 dark grey, F white.
// clang-format off
constexpr std::array<std::string_view, 28> BUTTON_UP = {
    "FFFFFFFFFFFFFFFFFFFFFFFFFFFF",
    "F777777777777777777777777780",
    "F777777777777777777777777780",
    "F777777777777777777777777780",
    "F777777777777777777777777780",
    "F777777777777777777777777780",
    "F777000000000000000000007780",
    "F777077777777777770777707780",
    "F777077777777777770700707780",
    "F777070000000000770000007780",
    "F777077777777777770777707780",
    "F777077777777777770777707780",
    "F777077707770777770777707780",
    "F777077070707070770777707780",
    "F777070777077707770777707780",
    "F777077777777777770777707780",
    "F777077777777777770777707780",
    "F777070000000077770777707780",
    "F777077777777777770000007780",
    "F777077777777777770700707780",
    "F777077777777777770777707780",
    "F777000000000000000000007780",
    "F777777777777777777777777780",
    "F777777777777777777777777780",
    "F777777777777777777777777780",
    "F777777777777777777777777780",
    "F888888888888888888888888880",
    "F000000000000000000000000000",
};
// The drawing covers the same pixels as in BUTTON_UP, in 1 instead of 0, over a ground that
// alternates 7 and F. Move a shape in both pictures or it will jump between them.
constexpr std::array<std::string_view, 28> BUTTON_DOWN = {
    "8888888888888888888888888888",
    "8888888888888888888888888887",
    "87F7F7F7F7F7F7F7F7F7F7F7F777",
    "8F7F7F7F7F7F7F7F7F7F7F7F7F77",
    "87F7F7F7F7F7F7F7F7F7F7F7F777",
    "8F7F7F7F7F7F7F7F7F7F7F7F7F77",
    "87F711111111111111111111F777",
    "8F7F1F7F7F7F7F7F7F1F7F717F77",
    "87F717F7F7F7F7F7F71711F1F777",
    "8F7F1F11111111117F1111117F77",
    "87F717F7F7F7F7F7F717F7F1F777",
    "8F7F1F7F7F7F7F7F7F1F7F717F77",
    "87F717F717F717F7F717F7F1F777",
    "8F7F1F71717171717F1F7F717F77",
    "87F71717F717F717F717F7F1F777",
    "8F7F1F7F7F7F7F7F7F1F7F717F77",
    "87F717F7F7F7F7F7F717F7F1F777",
    "8F7F1F111111117F7F1F7F717F77",
    "87F717F7F7F7F7F7F7111111F777",
    "8F7F1F7F7F7F7F7F7F1F11717F77",
    "87F717F7F7F7F7F7F717F7F1F777",
    "8F7F111111111111111111117F77",
    "87F7F7F7F7F7F7F7F7F7F7F7F777",
    "8F7F7F7F7F7F7F7F7F7F7F7F7F77",
    "87F7F7F7F7F7F7F7F7F7F7F7F777",
    "8F7F7F7F7F7F7F7F7F7F7F7F7F77",
    "8777777777777777777777777777",
    "8777777777777777777777777777",
};
// Uses only 0 and F, but is still stored with 4 bits per pixel and the full palette, so MakeDib
// needs no special case.
constexpr std::array<std::string_view, 28> MONOCHROME = {
    "0000000000000000000000000000",
    "0FFFFFFFFFFFFFFFFFFFFFFFFFF0",
    "0FFFFFFFFFFFFFFFFFFFFFFFFFF0",
    "0FFFFFFFFFFFFFFFFFFFFFFFFFF0",
    "0FFFFFFFFFFFFFFFFFFFFFFFFFF0",
    "0FFF00000000000000000000FFF0",
    "0FFF0FFFFFFFFFFFFF0FFFF0FFF0",
    "0FFF0FFFFFFFFFFFFF0F00F0FFF0",
    "0FFF0F0000000000FF000000FFF0",
    "0FFF0FFFFFFFFFFFFF0FFFF0FFF0",
    "0FFF0FFFFFFFFFFFFF0FFFF0FFF0",
    "0FFF0FFF0FFF0FFFFF0FFFF0FFF0",
    "0FFF0FF0F0F0F0F0FF0FFFF0FFF0",
    "0FFF0F0FFF0FFF0FFF0FFFF0FFF0",
    "0FFF0FFFFFFFFFFFFF0FFFF0FFF0",
    "0FFF0FFFFFFFFFFFFF0FFFF0FFF0",
    "0FFF0F00000000FFFF0FFFF0FFF0",
    "0FFF0FFFFFFFFFFFFF000000FFF0",
    "0FFF0FFFFFFFFFFFFF0F00F0FFF0",
    "0FFF0FFFFFFFFFFFFF0FFFF0FFF0",
    "0FFF00000000000000000000FFF0",
    "0FFFFFFFFFFFFFFFFFFFFFFFFFF0",
    "0FFFFFFFFFFFF0FFFFFFFFFFFFF0",
    "0FFFFFFFFFFF000FFFFFFFFFFFF0",
    "0FFFFFFFFFFFF0FFFFFFFFFFFFF0",
    "0FFFFFFFFFFFFFFFFFFFFFFFFFF0",
    "0FFFFFFFFFFFFFFFFFFFFFFFFFF0",
    "0000000000000000000000000000",
};
// clang-format on
// The black-and-white picture without its four blank rows above the drawing
// and the two below the cross.
constexpr int SHORT_ROWS = 22;
// Drops rows 1 to 4, 25 and 26, which leaves 28 - 6 = 22: row 5 becomes row 1 and row 27 becomes
// row 21. SHORT_ROWS must agree with the condition; keeping more rows would write past the array,
// which a constant expression refuses to compile.
constexpr auto MONOCHROME_SHORT = [] {
    std::array<std::string_view, SHORT_ROWS> rows{};
    int kept = 0;
    for (int y = 0; y < 28; ++y)
        if (!(y >= 1 && y <= 4) && y != 25 && y != 26) rows[kept++] = MONOCHROME[y];
    return rows;
}();

// Red, green, blue; MakeDib reverses the order.
constexpr BYTE PALETTE[16][3] = {
    {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128}, {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};

constexpr int BITMAP_WIDTH = 28;
constexpr int BITMAP_ROW_BYTES = 16;  // 28 pixels of 4 bits, padded to a multiple of 4 bytes

// Takes 0 to 9 and capital A to F only: 'F' gives 15, but 'a' would give 42, which no longer fits
// in four bits.
constexpr BYTE Nibble(char digit) {
    return static_cast<BYTE>(digit <= '9' ? digit - '0' : digit - 'A' + 10);
}

template <std::size_t Rows>
constexpr auto MakeDib(const std::array<std::string_view, Rows>& rows) {
    // Zero-filled first, so the header fields not set below, the fourth byte of each palette entry
    // and the row padding stay 0.
    std::array<BYTE, DIB_HEADER_BYTES + DIB_PALETTE_BYTES + BITMAP_ROW_BYTES * Rows> dib{};
    auto put = [&dib](std::size_t at, DWORD value, int bytes) {
        // Lowest byte first, as the format requires: 28 in four bytes becomes 1C 00 00 00.
        for (int i = 0; i < bytes; ++i) dib[at + i] = static_cast<BYTE>(value >> (8 * i));
    };
    put(0, DIB_HEADER_BYTES, 4);
    put(4, BITMAP_WIDTH, 4);
    put(8, Rows, 4);  // positive: rows stored bottom-up
    put(12, 1, 2);    // planes
    put(14, 4, 2);    // bits per pixel
    put(16, 0, 4);    // no compression
    // 448 bytes of pixels for 28 rows, 352 for 22.
    put(20, BITMAP_ROW_BYTES * Rows, 4);
    put(32, 16, 4);  // colours used
    for (int c = 0; c < 16; ++c) {
        std::size_t at = DIB_HEADER_BYTES + 4 * c;
        // Palette entries are stored blue, green, red, so dark red {128, 0, 0} becomes 0, 0, 128,
        // 0.
        dib[at] = PALETTE[c][2];
        dib[at + 1] = PALETTE[c][1];
        dib[at + 2] = PALETTE[c][0];
    }
    for (std::size_t y = 0; y < Rows; ++y) {
        // The picture's top row goes last: with 28 rows, y = 0 lands at 104 + 16 * 27 = 536, and y
        // = 27 at 104.
        std::size_t row =
            DIB_HEADER_BYTES + DIB_PALETTE_BYTES + static_cast<std::size_t>(BITMAP_ROW_BYTES) * (Rows - 1 - y);
        // Two pixels share a byte, the left one in the high half: "F7" becomes 0xF7. Stepping by
        // two relies on an even width.
        for (int x = 0; x < BITMAP_WIDTH; x += 2)
            dib[row + x / 2] = static_cast<BYTE>((Nibble(rows[y][x]) << 4) | Nibble(rows[y][x + 1]));
    }
    return dib;
}

constexpr auto DIB_8000 = MakeDib(BUTTON_UP);
constexpr auto DIB_8001 = MakeDib(BUTTON_DOWN);
constexpr auto DIB_8003 = MakeDib(MONOCHROME);
constexpr auto DIB_8006 = MakeDib(MONOCHROME_SHORT);

// The entries hold spans over the arrays above, not copies, so those arrays must keep static
// storage.
constexpr ResourceEntry BITMAPS[] = {
    {RT_BITMAP, 8000, DIB_8000},
    {RT_BITMAP, 8001, DIB_8001},
    {RT_BITMAP, 8003, DIB_8003},
    {RT_BITMAP, 8006, DIB_8006},
};

}  // namespace

std::span<const ResourceEntry> ToolboxBitmaps() {
    return BITMAPS;
}

}  // namespace klova
