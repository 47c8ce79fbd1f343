// Fonts as the drawing layer uses them: a face rendered monochrome as on
// Windows 3.1, once for the 256 byte values of the ANSI character set and any
// other character at its first use, with the metrics Windows would report for
// it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "view/win16.h"

namespace platform::gdi {

// A pixel of a glyph's bitmap that is inked.
struct InkPixel {
    std::uint16_t row;
    std::uint16_t column;
};

// A glyph's ink as the list of its inked pixels, so that drawing it costs a
// store per inked pixel and nothing for the blank ones.
struct Glyph {
    int advance = 0;
    int left = 0;  // the bitmap's left column, from the pen position
    int top = 0;   // the bitmap's top row, above the baseline
    int width = 0;
    int rows = 0;
    std::vector<InkPixel> ink;  // row by row from the top, left to right

    // The inked pixels' places from the bitmap's top left in a framebuffer
    // whose rows are stride pixels apart, so that a glyph drawn whole costs
    // one store a pixel; made again when a framebuffer of another width
    // draws it.
    const std::vector<int>& InkOffsets(int stride) const {
        if (stride != offsetsStride_) {
            inkOffsets_.resize(ink.size());
            for (std::size_t i = 0; i < ink.size(); ++i) inkOffsets_[i] = ink[i].row * stride + ink[i].column;
            offsetsStride_ = stride;
        }
        return inkOffsets_;
    }

private:
    mutable std::vector<int> inkOffsets_;
    mutable int offsetsStride_ = 0;
};

// The face a font is rendered from and the fallback faces for the characters
// it lacks, kept open for the characters met later.
class GlyphFaces;

struct RenderedFont {
    explicit RenderedFont(std::unique_ptr<GlyphFaces> faces);
    ~RenderedFont();
    RenderedFont(const RenderedFont&) = delete;
    RenderedFont& operator=(const RenderedFont&) = delete;

    TEXTMETRIC metrics{};
    std::array<Glyph, 256> glyphs;  // of the bytes read as Windows-1252

    const Glyph& GlyphOf(char c) const { return glyphs[static_cast<unsigned char>(c)]; }

    // Any character's glyph, rendered at its first use: from the font's face,
    // else from the first fallback face that has it, else the font's
    // missing-glyph box, which also stands for every control character.
    const Glyph& GlyphOfCharacter(char32_t character) const {
        return character < 0x80 ? glyphs[character] : GlyphBeyondAscii(character);
    }

private:
    const Glyph& GlyphBeyondAscii(char32_t character) const;

    std::unique_ptr<GlyphFaces> faces_;
    mutable std::unordered_map<char32_t, Glyph> characters_;
};

// The largest em size accepted by LoadFont.
constexpr int MAX_FONT_PIXELS = 256;

// The font in a file at an em size in pixels, emboldened by stroking when asked
// (for a file that has no bold face beside it). Rendered on first use and kept
// for the whole run; null, with a message on standard error, when the file
// cannot be read as a font or the size is out of range.
const RenderedFont* LoadFont(const std::string& file, int emPixels, bool embolden);

// The largest em size at which the font's cell (tmAscent + tmDescent) is at
// most cellHeight pixels; 0 when the file cannot be read as a font.
int EmSizeForCellHeight(const std::string& file, int cellHeight);

}  // namespace platform::gdi
