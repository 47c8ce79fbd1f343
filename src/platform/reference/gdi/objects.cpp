// Fonts, pens and brushes: made, selected into contexts and deleted.
#include <cstdio>

#include "platform/common/gdi/gdi.h"
#include "platform/reference/gdi/font_faces.h"
#include "platform/reference/gdi/gdi_state.h"

namespace platform::gdi {
namespace {

// Swaps an object of one kind into a context's slot for that kind.
template <typename T>
HGDIOBJ Swap(HandleTable<T>& table, WORD& selected, HGDIOBJ object) {
    // A handle the table does not hold leaves the slot as it was, so a context keeps its valid
    // selection and the caller gets 0 instead of a previous object.
    if (table.Find(object) == nullptr) return 0;
    const HGDIOBJ previous = selected;
    selected = object;
    return previous;
}

// Objects keep no count of their uses, so this looks through the three slots of the contexts
// alive. One match in any slot is enough to hold the object.
bool SelectedAnywhere(GdiState& gdi, HGDIOBJ object) {
    return gdi.contexts.Any([object](const DeviceContext& context) {
        return context.font == object || context.pen == object || context.brush == object;
    });
}

}  // namespace

HGDIOBJ GetStockObject(INT16 object) {
    GdiState& gdi = Gdi();
    switch (object) {
        case SYSTEM_FONT:
            return gdi.systemFont;
        case BLACK_PEN:
            return gdi.blackPen;
        case WHITE_BRUSH:
            return gdi.whiteBrush;
        default:
            return 0;
    }
}

// The kind carried in the handle picks both the table and the slot, so a pen can never land in the
// brush slot. The answer is the handle that was selected before, which the caller can select again
// to restore the context.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
    GdiState& gdi = Gdi();
    DeviceContext* context = gdi.contexts.Find(hdc);
    if (context == nullptr) return 0;
    switch (KindOfHandle(object)) {
        case HandleKind::Font:
            return Swap(gdi.fonts, context->font, object);
        case HandleKind::Pen:
            return Swap(gdi.pens, context->pen, object);
        case HandleKind::Brush:
            return Swap(gdi.brushes, context->brush, object);
        case HandleKind::Context:
            break;
    }
    return 0;
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    return Gdi().brushes.Add(Brush{colour});
}

HPEN CreatePen(INT16 style, INT16 width, COLORREF colour) {
    // A Pen records its colour alone, so a style or width it could not keep is refused here:
    // widths 0 and 1 pass, 2 answers 0.
    if (style != PS_SOLID || width < 0 || width > 1) return 0;
    return Gdi().pens.Add(Pen{colour});
}

HFONT CreateFont(const std::string& faceOrFile, INT16 pixelHeight, bool bold) {
    const std::optional<FaceFile> file = FindFaceFile(faceOrFile, bold);
    if (!file) {
        std::fprintf(stderr, "klova: no font face named \"%s\"\n", faceOrFile.c_str());
        return 0;
    }
    // The face file found decides whether the glyphs are emboldened, not the bold argument
    // directly. The FontObject holds a plain pointer to the rendered font and does not own it.
    const RenderedFont* font = LoadFont(file->path, pixelHeight, file->embolden);
    return font != nullptr ? Gdi().fonts.Add(FontObject{font}) : 0;
}

BOOL DeleteObject(HGDIOBJ object) {
    GdiState& gdi = Gdi();
    // Tested before the selection, so that deleting a stock object answers 1 even while a context
    // has it selected; the object itself stays in its table.
    if (gdi.IsStock(object)) return 1;
    // FontOf follows the selected font's table entry without a null test, so removing a font still
    // selected would break the next text call on that context.
    if (SelectedAnywhere(gdi, object)) return 0;
    switch (KindOfHandle(object)) {
        case HandleKind::Font:
            return gdi.fonts.Remove(object);
        case HandleKind::Pen:
            return gdi.pens.Remove(object);
        case HandleKind::Brush:
            return gdi.brushes.Remove(object);
        case HandleKind::Context:
            break;
    }
    return 0;
}

}  // namespace platform::gdi
