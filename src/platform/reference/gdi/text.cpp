// Measuring and drawing text in the selected font and the system code page,
// with and without tabs.
#include "platform/common/gdi/gdi.h"
#include "platform/reference/gdi/code_page.h"
#include "platform/reference/gdi/gdi_state.h"
#include "platform/reference/gdi/surface.h"
#include "platform/common/gdi/tab_stops.h"

namespace platform::gdi {
namespace {

bool ValidText(LPCSTR text, INT16 length) {
    return length >= 0 && (text != nullptr || length == 0);
}

// How a text's bytes are read into glyphs, one reader for each code page, so
// that the loops that measure and draw are made for each and a byte of
// Windows-1252 text costs one table look-up. Tabs are split off by their byte
// in both: in UTF-8 no other character's bytes include a tab's.
struct Windows1252Glyphs {
    const RenderedFont& font;

    template <typename EachGlyph>
    void ForEach(LPCSTR text, int length, EachGlyph eachGlyph) const {
        for (int k = 0; k < length; ++k) eachGlyph(font.GlyphOf(text[k]));
    }
};

struct Utf8Glyphs {
    const RenderedFont& font;

    template <typename EachGlyph>
    void ForEach(LPCSTR text, int length, EachGlyph eachGlyph) const {
        const auto* bytes = reinterpret_cast<const unsigned char*>(text);
        for (int k = 0; k < length;) {
            const DecodedCharacter decoded = DecodeUtf8(bytes + k, length - k);
            eachGlyph(font.GlyphOfCharacter(decoded.character));
            k += decoded.bytes;
        }
    }
};

// What work answers, done with the reader of the system code page.
template <typename Work>
auto InSystemCodePage(const GdiState& gdi, const RenderedFont& font, Work work) {
    if (gdi.codePage == CodePage::Utf8) return work(Utf8Glyphs{font});
    return work(Windows1252Glyphs{font});
}

template <typename Glyphs>
int RunWidth(const Glyphs& glyphs, LPCSTR text, int length) {
    int width = 0;
    glyphs.ForEach(text, length, [&width](const Glyph& glyph) { width += glyph.advance; });
    return width;
}

// Walks the runs between tabs from x, handing each to eachRun with its x;
// answers where the text ends.
template <typename Glyphs, typename EachRun>
int LayOutTabbed(const Glyphs& glyphs, LPCSTR text, int length, int x, const TabStops& stops, EachRun eachRun) {
    int start = 0;
    for (int k = 0; k <= length; ++k) {
        if (k < length && text[k] != '\t') continue;
        eachRun(text + start, k - start, x);
        x += RunWidth(glyphs, text + start, k - start);
        if (k < length) x = stops.After(x);
        start = k + 1;
    }
    return x;
}

TabStops StopsFor(const RenderedFont& font, INT16 tabCount, const INT16* tabPositions, int tabOrigin) {
    return TabStops(tabCount, tabPositions, tabOrigin, 8 * font.metrics.tmAveCharWidth);
}

DWORD Extent(const RenderedFont& font, int width) {
    return MAKELONG(static_cast<WORD>(width), static_cast<WORD>(font.metrics.tmHeight));
}

// Text is drawn opaque in cells: the cell takes the background colour and the
// glyphs, cut to the cell, the text colour, so that every pixel drawn is one
// of the two.
template <typename Glyphs>
class TextPainter {
public:
    TextPainter(const DeviceContext& context, const Glyphs& glyphs)
        : surface_(context.CurrentTarget()), glyphs_(glyphs), font_(glyphs.font), context_(context) {}

    void FillCell(int left, int top, int right) {
        cell_ = PixelRect{left, top, right, top + font_.metrics.tmHeight};
        surface_.Fill(cell_, context_.bkColor);
        visible_ = cell_.Intersect(surface_.ClientClip());
    }

    void DrawRun(LPCSTR text, int length, int x) {
        const int baseline = cell_.top + font_.metrics.tmAscent;
        glyphs_.ForEach(text, length, [&](const Glyph& glyph) {
            DrawGlyph(glyph, x + glyph.left, baseline - glyph.top);
            x += glyph.advance;
        });
    }

private:
    // The glyph's box is cut to the visible cell once: a glyph wholly inside
    // it is drawn without a test a pixel, one cut by it with a test of each
    // inked pixel against the part kept.
    void DrawGlyph(const Glyph& glyph, int left, int top) {
        const PixelRect box = PixelRect{left, top, left + glyph.width, top + glyph.rows}.Intersect(visible_);
        if (box.Empty()) return;
        const COLORREF colour = context_.textColor;
        const int stride = surface_.Stride();
        COLORREF* const out = surface_.PixelAt(box.left, box.top);
        const auto firstColumn = static_cast<unsigned>(box.left - left);
        const auto firstRow = static_cast<unsigned>(box.top - top);
        const auto columns = static_cast<unsigned>(box.right - box.left);
        const auto rows = static_cast<unsigned>(box.bottom - box.top);
        if (columns == static_cast<unsigned>(glyph.width) && rows == static_cast<unsigned>(glyph.rows)) {
            for (const int offset : glyph.InkOffsets(stride)) out[offset] = colour;
            return;
        }
        for (const InkPixel& pixel : glyph.ink) {
            // Unsigned, so that pixels above or left of the box wrap past it.
            const unsigned row = pixel.row - firstRow;
            const unsigned column = pixel.column - firstColumn;
            if (row < rows && column < columns) out[static_cast<int>(row) * stride + static_cast<int>(column)] = colour;
        }
    }

    Surface surface_;
    const Glyphs& glyphs_;
    const RenderedFont& font_;
    const DeviceContext& context_;
    PixelRect cell_;
    PixelRect visible_;
};

}  // namespace

DWORD GetTextExtent(HDC hdc, LPCSTR text, INT16 length) {
    GdiState& gdi = Gdi();
    const DeviceContext* context = gdi.contexts.Find(hdc);
    if (context == nullptr || !ValidText(text, length)) return 0;
    const RenderedFont& font = gdi.FontOf(*context);
    return InSystemCodePage(gdi, font,
                            [&](const auto& glyphs) { return Extent(font, RunWidth(glyphs, text, length)); });
}

DWORD GetTabbedTextExtent(HDC hdc, LPCSTR text, INT16 length, INT16 tabCount, const INT16* tabPositions) {
    GdiState& gdi = Gdi();
    const DeviceContext* context = gdi.contexts.Find(hdc);
    if (context == nullptr || !ValidText(text, length)) return 0;
    const RenderedFont& font = gdi.FontOf(*context);
    const TabStops stops = StopsFor(font, tabCount, tabPositions, 0);
    return InSystemCodePage(gdi, font, [&](const auto& glyphs) {
        return Extent(font, LayOutTabbed(glyphs, text, length, 0, stops, [](LPCSTR, int, int) {}));
    });
}

BOOL TextOut(HDC hdc, INT16 x, INT16 y, LPCSTR text, INT16 length) {
    GdiState& gdi = Gdi();
    const DeviceContext* context = gdi.contexts.Find(hdc);
    if (context == nullptr || !ValidText(text, length)) return 0;
    return InSystemCodePage(gdi, gdi.FontOf(*context), [&](const auto& glyphs) {
        TextPainter painter(*context, glyphs);
        painter.FillCell(x, y, x + RunWidth(glyphs, text, length));
        painter.DrawRun(text, length, x);
        return BOOL{1};
    });
}

LONG TabbedTextOut(HDC hdc, INT16 x, INT16 y, LPCSTR text, INT16 length, INT16 tabCount, const INT16* tabPositions,
                   INT16 tabOrigin) {
    GdiState& gdi = Gdi();
    const DeviceContext* context = gdi.contexts.Find(hdc);
    if (context == nullptr || !ValidText(text, length)) return 0;
    const RenderedFont& font = gdi.FontOf(*context);
    const TabStops stops = StopsFor(font, tabCount, tabPositions, tabOrigin);
    return InSystemCodePage(gdi, font, [&](const auto& glyphs) {
        const int end = LayOutTabbed(glyphs, text, length, x, stops, [](LPCSTR, int, int) {});
        TextPainter painter(*context, glyphs);
        painter.FillCell(x, y, end);
        LayOutTabbed(glyphs, text, length, x, stops,
                     [&painter](LPCSTR run, int runLength, int runX) { painter.DrawRun(run, runLength, runX); });
        return static_cast<LONG>(Extent(font, end - x));
    });
}

}  // namespace platform::gdi
