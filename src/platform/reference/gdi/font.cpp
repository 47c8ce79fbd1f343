// Renders faces with FreeType: the 256 bytes of the ANSI character set at load
// time and any other character at its first use, so that drawing text is
// copying bits.
#include "platform/reference/gdi/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "platform/reference/gdi/code_page.h"
#include "platform/reference/gdi/font_faces.h"

namespace platform::gdi {
namespace {

class FreeTypeFace {
public:
    // Each step needs the one before it, and the first failure sets the error text. A pointer
    // whose call failed is put back to null, so that the destructor releases only what was really
    // made. A face that is not scalable stays open until then, but counts as unusable.
    explicit FreeTypeFace(const std::string& file) {
        if (FT_Init_FreeType(&library_) != 0) {
            library_ = nullptr;
            error_ = "FreeType could not start";
        } else if (FT_New_Face(library_, file.c_str(), 0, &face_) != 0) {
            face_ = nullptr;
            error_ = "cannot be read as a font";
        } else if (!FT_IS_SCALABLE(face_)) {
            error_ = "is not a scalable font";
        }
    }
    ~FreeTypeFace() {
        // The face goes before its library, because FT_Done_FreeType also destroys the faces still
        // open in it.
        if (face_ != nullptr) FT_Done_Face(face_);
        if (library_ != nullptr) FT_Done_FreeType(library_);
    }
    // A copy would release the same library and face a second time.
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;

    FT_Face face() const { return face_; }
    // Empty when the face is usable.
    const std::string& error() const { return error_; }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    std::string error_;
};

// Windows takes a TrueType font's cell from the OS/2 table's Windows ascent
// and descent, and its external leading from what the line gap adds to them.
struct VerticalMetrics {
    int ascent;
    int descent;
    int externalLeading;
};

// Works in font units and turns each result into pixels only at the end, rounding to the nearest:
// with 1000 units per em, an ascent of 928 at 14 pixels is (12992 + 500) / 1000 = 13. Without an
// OS/2 table the face's own ascender and descender serve.
VerticalMetrics VerticalMetricsAt(FT_Face face, int emPixels) {
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    const long ascent = os2 != nullptr ? os2->usWinAscent : face->ascender;
    // FreeType gives the descender as negative below the baseline, while usWinDescent is positive
    // there, hence the sign change.
    const long descent = os2 != nullptr ? os2->usWinDescent : -face->descender;
    // The line gap shrinks by as much as the Windows cell is taller than the hhea one: a gap of
    // 200 with cells of 1200 and 1100 units leaves 100. It never goes below 0.
    const long lineGap =
        hhea != nullptr ? std::max(0L, hhea->Line_Gap - ((ascent + descent) - (hhea->Ascender - hhea->Descender))) : 0;
    const long unitsPerEm = face->units_per_EM;
    auto scale = [&](long units) { return static_cast<int>((units * emPixels + unitsPerEm / 2) / unitsPerEm); };
    return {scale(ascent), scale(descent), scale(lineGap)};
}

// The glyph at a face's index, 0 being its missing-glyph box.
bool RenderGlyph(FT_Face face, FT_UInt index, bool embolden, Glyph& glyph) {
    if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO) != 0) return false;
    // The slot belongs to the face and is overwritten by its next load, so everything needed later
    // is copied into the glyph.
    FT_GlyphSlot slot = face->glyph;
    // Must come between loading and rendering, while the slot still holds an outline. It widens
    // the advance too, which is therefore read afterwards.
    if (embolden) FT_GlyphSlot_Embolden(slot);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return false;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph = Glyph{};  // its ink's offsets too
    // The advance is in 64ths of a pixel, and adding 32 rounds it: 600 becomes 632 >> 6 = 9.
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.rows = static_cast<int>(bitmap.rows);
    // The mono renderer writes rows top down, the leftmost pixel in a byte's
    // high bit.
    for (int row = 0; row < glyph.rows; ++row) {
        // Rows are pitch bytes apart, which can be more than the width needs. Column 10 is tested
        // in byte 1 with the mask 0x80 >> 2 = 0x20.
        const unsigned char* bits = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        for (int column = 0; column < glyph.width; ++column)
            if ((bits[column >> 3] & (0x80 >> (column & 7))) != 0)
                glyph.ink.push_back({static_cast<std::uint16_t>(row), static_cast<std::uint16_t>(column)});
    }
    return true;
}

bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

bool IsBold(FT_Face face) {
    constexpr FT_UShort SEMIBOLD = 600;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    return os2 != nullptr && os2->usWeightClass >= SEMIBOLD;
}

BYTE PitchAndFamily(FT_Face face) {
    constexpr BYTE VARIABLE_PITCH = 0x01, VECTOR = 0x02, TRUE_TYPE = 0x04;
    constexpr BYTE ROMAN = 0x10, SWISS = 0x20, MODERN = 0x30;
    const std::string family = face->family_name != nullptr ? face->family_name : "";
    BYTE value = VECTOR | TRUE_TYPE;
    // Fixed width is tested before the names, so that a monospaced face with "Sans" in its name is
    // still MODERN: 0x02 | 0x04 | 0x30 = 0x36.
    if (FT_IS_FIXED_WIDTH(face)) return value | MODERN;
    value |= VARIABLE_PITCH;
    if (family.find("Sans") != std::string::npos) return value | SWISS;
    if (family.find("Serif") != std::string::npos) return value | ROMAN;
    return value;
}

// Reads widths from the font's glyphs, so all 256 must be rendered before this is called.
TEXTMETRIC MetricsOf(FT_Face face, int emPixels, bool embolden, const RenderedFont& font) {
    const VerticalMetrics vertical = VerticalMetricsAt(face, emPixels);
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    TEXTMETRIC tm{};
    tm.tmAscent = static_cast<INT16>(vertical.ascent);
    tm.tmDescent = static_cast<INT16>(vertical.descent);
    tm.tmHeight = static_cast<INT16>(vertical.ascent + vertical.descent);
    tm.tmInternalLeading = static_cast<INT16>(std::max(0, tm.tmHeight - emPixels));
    tm.tmExternalLeading = static_cast<INT16>(vertical.externalLeading);
    tm.tmAveCharWidth = static_cast<INT16>(font.GlyphOf('x').advance);
    int widest = 0;
    for (unsigned byte = 0x20; byte <= 0xFF; ++byte) widest = std::max(widest, font.glyphs[byte].advance);
    tm.tmMaxCharWidth = static_cast<INT16>(widest);
    tm.tmWeight = static_cast<INT16>(embolden ? 700 : (os2 != nullptr ? os2->usWeightClass : 400));
    tm.tmItalic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0 ? 1 : 0;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFF;
    // Byte 0x1F is a control, so its glyph is the missing-glyph box.
    tm.tmDefaultChar = 0x1F;
    tm.tmBreakChar = 0x20;
    tm.tmPitchAndFamily = PitchAndFamily(face);
    tm.tmCharSet = 0;  // ANSI
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
    return tm;
}

// A face set to the em size, or what is wrong with it.
std::unique_ptr<FreeTypeFace> SizedFace(const std::string& file, int emPixels, std::string& error) {
    auto face = std::make_unique<FreeTypeFace>(file);
    error = face->error();
    // The size is set only on a face that opened, since the handle may be null otherwise.
    if (error.empty() && FT_Set_Pixel_Sizes(face->face(), 0, static_cast<FT_UInt>(emPixels)) != 0)
        error = "cannot be set to " + std::to_string(emPixels) + " pixels";
    return error.empty() ? std::move(face) : nullptr;
}

}  // namespace

class GlyphFaces {
public:
    // The font's own face; the fallbacks are opened when a character first
    // needs them. Bold fonts have their fallback glyphs emboldened.
    GlyphFaces(const std::string& file, int emPixels, bool embolden)
        : own_(SizedFace(file, emPixels, error_)), emPixels_(emPixels), embolden_(embolden) {
        // Without an own face only error() may be used: face() and Render() go through own_
        // unchecked.
        if (own_ == nullptr) return;
        // A file that is bold already is not emboldened itself, but its fallback glyphs are, so
        // that they match its weight.
        fallbackEmbolden_ = embolden || IsBold(own_->face());
        // A font that is itself one of the fallback files is not searched a second time.
        for (const char* fallback : FALLBACK_FACE_FILES)
            if (fallback != file) fallbacks_.push_back({fallback, nullptr, false});
    }

    // Empty when the font's own face is usable at its size.
    const std::string& error() const { return error_; }
    FT_Face face() const { return own_->face(); }

    // The glyph of a character from the first face that has it, or the own
    // face's missing-glyph box for 0 or a character no face has.
    bool Render(char32_t character, Glyph& glyph) {
        if (character != 0) {
            // FreeType gives index 0 for a character the face lacks, so the search goes on to the
            // fallbacks in their order.
            if (const FT_UInt index = FT_Get_Char_Index(own_->face(), character); index != 0)
                return RenderGlyph(own_->face(), index, embolden_, glyph);
            for (Fallback& fallback : fallbacks_) {
                const FT_Face face = Opened(fallback);
                if (face == nullptr) continue;
                if (const FT_UInt index = FT_Get_Char_Index(face, character); index != 0)
                    return RenderGlyph(face, index, fallbackEmbolden_, glyph);
            }
        }
        return RenderGlyph(own_->face(), 0, embolden_, glyph);
    }

private:
    struct Fallback {
        std::string file;
        std::unique_ptr<FreeTypeFace> face;
        // Tells a face not yet opened from one that failed to open; both have a null face.
        bool tried;
    };

    // A fallback that cannot be had is told once for the whole run.
    FT_Face Opened(Fallback& fallback) {
        if (!fallback.tried) {
            fallback.tried = true;
            std::string error;
            fallback.face = SizedFace(fallback.file, emPixels_, error);
            // Shared by all fonts and sizes, whereas tried belongs to one font: each font tries
            // the file once, but the message comes only the first time.
            static std::set<std::string> told;
            if (!error.empty() && told.insert(fallback.file).second)
                std::fprintf(stderr,
                             "klova: fallback font file %s %s; the characters only it has show as boxes "
                             "(scripts/install-deps.sh installs it)\n",
                             fallback.file.c_str(), error.c_str());
        }
        return fallback.face != nullptr ? fallback.face->face() : nullptr;
    }

    // Must stay declared before own_. Members are initialised in this order, and SizedFace writes
    // into error_ while own_ is being made.
    std::string error_;
    std::unique_ptr<FreeTypeFace> own_;
    int emPixels_;
    bool embolden_;
    bool fallbackEmbolden_ = false;
    std::vector<Fallback> fallbacks_;
};

RenderedFont::RenderedFont(std::unique_ptr<GlyphFaces> faces) : faces_(std::move(faces)) {}
// Defined here, where GlyphFaces is a complete type, as the unique_ptr needs to delete it.
RenderedFont::~RenderedFont() = default;

// The map entry is made first and rendered in place, so a later call finds it and renders nothing.
// Controls and failed renderings keep a copy of glyph 0, the missing-glyph box. References stay
// valid as the map grows, because an unordered_map does not move its elements.
const Glyph& RenderedFont::GlyphBeyondAscii(char32_t character) const {
    const auto [found, added] = characters_.try_emplace(character);
    Glyph& glyph = found->second;
    if (added && (IsControl(character) || !faces_->Render(character, glyph))) glyph = glyphs[0];
    return glyph;
}

namespace {

std::unique_ptr<RenderedFont> Render(const std::string& file, int emPixels, bool embolden) {
    auto faces = std::make_unique<GlyphFaces>(file, emPixels, embolden);
    if (!faces->error().empty()) {
        std::fprintf(stderr, "klova: font file %s %s\n", file.c_str(), faces->error().c_str());
        return nullptr;
    }
    // Taken before the move: the object stays where it is when the font takes over its ownership,
    // so the reference still holds.
    GlyphFaces& rendering = *faces;
    auto font = std::make_unique<RenderedFont>(std::move(faces));
    for (unsigned byte = 0; byte < font->glyphs.size(); ++byte) {
        // Bytes without a character arrive as 0 and get the box. One glyph that fails gives up the
        // whole font.
        if (!rendering.Render(Windows1252Character(static_cast<unsigned char>(byte)), font->glyphs[byte])) {
            std::fprintf(stderr, "klova: font file %s: character 0x%02X cannot be rendered\n", file.c_str(), byte);
            return nullptr;
        }
    }
    font->metrics = MetricsOf(rendering.face(), emPixels, embolden, *font);
    return font;
}

struct FontKey {
    std::string file;
    int emPixels;
    bool embolden;
    // Gives the map its order over all three fields, so the plain and emboldened forms of a file
    // are kept apart.
    auto operator<=>(const FontKey&) const = default;
};

}  // namespace

const RenderedFont* LoadFont(const std::string& file, int emPixels, bool embolden) {
    if (emPixels < 1 || emPixels > MAX_FONT_PIXELS) {
        std::fprintf(stderr, "klova: font size %d is not between 1 and %d pixels\n", emPixels, MAX_FONT_PIXELS);
        return nullptr;
    }
    static std::map<FontKey, std::unique_ptr<RenderedFont>> rendered;
    FontKey key{file, emPixels, embolden};
    auto found = rendered.find(key);
    if (found != rendered.end()) return found->second.get();
    std::unique_ptr<RenderedFont> font = Render(file, emPixels, embolden);
    // A failure is not remembered: the next call with the same key tries the file again.
    if (font == nullptr) return nullptr;
    return rendered.emplace(std::move(key), std::move(font)).first->second.get();
}

// Tries sizes upward and stops at the first whose cell is too tall. With 1000 units per em, ascent
// 928 and descent 236, a height of 16 gives 14: size 14 makes 13 + 3 = 16, size 15 makes 14 + 4 =
// 18. The result is also 0 when even size 1 is too tall.
int EmSizeForCellHeight(const std::string& file, int cellHeight) {
    FreeTypeFace face(file);
    if (!face.error().empty()) return 0;
    int best = 0;
    for (int em = 1; em <= MAX_FONT_PIXELS; ++em) {
        const VerticalMetrics vertical = VerticalMetricsAt(face.face(), em);
        if (vertical.ascent + vertical.descent > cellHeight) break;
        best = em;
    }
    return best;
}

}  // namespace platform::gdi
