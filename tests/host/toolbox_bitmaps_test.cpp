/*
 * Checks the toolbox bitmaps as raw resource bytes: first header, size and palette, then chosen
 * pixels of the drawings. Bitmap finds an entry by its id, Field reads numbers from its header,
 * and PixelAt turns a coordinate counted from the top into a palette index. The colour constants
 * are such indices, so the pixel tests speak of real colours only as long as the palette test
 * holds.
 */
#include "host/toolbox_bitmaps.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace klova;

namespace {

DWORD Field(std::span<const BYTE> dib, int at, int bytes) {
    DWORD v = 0;
    // The lowest byte comes first in a DIB, so the loop starts at the highest: bytes 28, 0, 0, 0
    // give 28.
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | dib[at + i];
    return v;
}

// The palette index of the pixel at (x, y), y from the top.
int PixelAt(std::span<const BYTE> dib, int x, int y) {
    int height = static_cast<int>(Field(dib, 8, 4));
    // Rows are stored bottom up: with a height of 28, y = 0 is stored row 27. A row of 28 pixels
    // at four bits needs 14 bytes and is padded to 16, as DIB rows end on a multiple of four.
    BYTE pair = dib[DIB_HEADER_BYTES + DIB_PALETTE_BYTES + 16 * (height - 1 - y) + x / 2];
    // The left pixel of a pair is in the high four bits.
    return x % 2 == 0 ? pair >> 4 : pair & 0x0F;
}

std::span<const BYTE> Bitmap(WORD id) {
    auto all = ToolboxBitmaps();
    auto found = std::find_if(all.begin(), all.end(), [id](const ResourceEntry& r) { return r.id == id; });
    EXPECT_NE(found, all.end()) << id;
    EXPECT_EQ(found->type, RT_BITMAP);
    return found->bytes;
}

constexpr int BLACK = 0, DARK_RED = 1, LIGHT_GREY = 7, DARK_GREY = 8, WHITE = 15;

TEST(ToolboxBitmaps, FourBitDibsWithTheStandardPalette) {
    const std::pair<WORD, int> sizes[] = {{8000, 28}, {8001, 28}, {8003, 28}, {8006, 22}};
    const BYTE palette[16][3] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                 {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                 {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                 {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    for (auto [id, height] : sizes) {
        SCOPED_TRACE(id);
        auto dib = Bitmap(id);
        EXPECT_EQ(Field(dib, 0, 4), 40u);
        EXPECT_EQ(Field(dib, 4, 4), 28u);
        EXPECT_EQ(Field(dib, 8, 4), static_cast<DWORD>(height));
        EXPECT_EQ(Field(dib, 12, 2), 1u);
        EXPECT_EQ(Field(dib, 14, 2), 4u);
        EXPECT_EQ(Field(dib, 16, 4), 0u);
        // Header, palette and rows with nothing after them: 40 + 64 + 448 = 552 bytes at a height
        // of 28, and 456 at 22.
        EXPECT_EQ(dib.size(), 40u + 64u + 16u * height);
        for (int c = 0; c < 16; ++c) {
            // A palette entry is stored as blue, green, red and a spare byte, while the table
            // above lists red first, so the offsets run backwards.
            EXPECT_EQ(dib[40 + 4 * c + 2], palette[c][0]);
            EXPECT_EQ(dib[40 + 4 * c + 1], palette[c][1]);
            EXPECT_EQ(dib[40 + 4 * c + 0], palette[c][2]);
        }
    }
}

TEST(ToolboxBitmaps, RaisedButtonWithABlackListBox) {
    auto dib = Bitmap(8000);
    EXPECT_EQ(PixelAt(dib, 0, 0), WHITE);
    EXPECT_EQ(PixelAt(dib, 0, 20), WHITE);
    EXPECT_EQ(PixelAt(dib, 27, 27), BLACK);
    EXPECT_EQ(PixelAt(dib, 26, 10), DARK_GREY);
    EXPECT_EQ(PixelAt(dib, 2, 2), LIGHT_GREY);
    EXPECT_EQ(PixelAt(dib, 4, 6), BLACK) << "the list box frame";
    EXPECT_EQ(PixelAt(dib, 18, 12), BLACK) << "the scroll bar's edge";
}

TEST(ToolboxBitmaps, PressedButtonDitheredWithADarkRedDrawing) {
    auto dib = Bitmap(8001);
    EXPECT_EQ(PixelAt(dib, 0, 0), DARK_GREY);
    EXPECT_EQ(PixelAt(dib, 0, 14), DARK_GREY);
    EXPECT_NE(PixelAt(dib, 2, 3), PixelAt(dib, 3, 3)) << "a dithered face";
    EXPECT_EQ(PixelAt(dib, 4, 6), DARK_RED);
}

TEST(ToolboxBitmaps, BlackAndWhitePicturesWithACrossUnderTheDrawing) {
    const std::tuple<WORD, int, int> cases[] = {{8003, 28, 23}, {8006, 22, 19}};
    for (auto [id, height, crossMiddle] : cases) {
        SCOPED_TRACE(id);
        auto dib = Bitmap(id);
        // The check inside is fatal, so the first pixel of another colour ends the test instead of
        // being reported hundreds of times.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < 28; ++x) ASSERT_TRUE(PixelAt(dib, x, y) == BLACK || PixelAt(dib, x, y) == WHITE);
        EXPECT_EQ(PixelAt(dib, 0, 0), BLACK);
        EXPECT_EQ(PixelAt(dib, 27, height - 1), BLACK);
        EXPECT_EQ(PixelAt(dib, 2, height - 2), WHITE);
        EXPECT_EQ(PixelAt(dib, 13, crossMiddle), BLACK);
        EXPECT_EQ(PixelAt(dib, 12, crossMiddle), BLACK);
        EXPECT_EQ(PixelAt(dib, 14, crossMiddle), BLACK);
        EXPECT_EQ(PixelAt(dib, 12, crossMiddle - 1), WHITE);
    }
}

}  // namespace
