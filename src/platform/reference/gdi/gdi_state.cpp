/*
 * Holds the one GDI state of the process, built at the first call of Gdi() together with its stock
 * font, pen and brush. New contexts start with those stock objects, and counting and resetting
 * leave them out, so their handles last for the whole run.
 */
#include "platform/reference/gdi/gdi_state.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/common/gdi/gdi.h"
#include "platform/reference/gdi/font_faces.h"

namespace platform::gdi {
namespace {

// Like the Windows 3.1 system font at 96 dpi: a cell 16 pixels high.
constexpr int SYSTEM_FONT_CELL_HEIGHT = 16;
constexpr const char* SYSTEM_FONT_FILE = "DejaVuSans.ttf";

const RenderedFont& LoadSystemFont() {
    const std::string file = std::string(DEJAVU_DIRECTORY) + SYSTEM_FONT_FILE;
    const int emPixels = EmSizeForCellHeight(file, SYSTEM_FONT_CELL_HEIGHT);
    // Size 0 means the file could not be used, and it ends in the same message and abort as a
    // failed load.
    const RenderedFont* font = emPixels > 0 ? LoadFont(file, emPixels, false) : nullptr;
    if (font == nullptr) {
        std::fprintf(stderr,
                     "klova: the system font needs %s; install the Debian package fonts-dejavu-core "
                     "(scripts/install-deps.sh)\n",
                     file.c_str());
        std::abort();
    }
    return *font;
}

// Works on the state passed in, because calling Gdi() from here would enter its static's
// initialisation again.
void MakeStockObjects(GdiState& state) {
    state.systemFont = state.fonts.Add(FontObject{&LoadSystemFont()});
    state.blackPen = state.pens.Add(Pen{RGB(0, 0, 0)});
    state.whiteBrush = state.brushes.Add(Brush{RGB(255, 255, 255)});
}

}  // namespace

GdiState& Gdi() {
    static GdiState state = [] {
        GdiState made;
        MakeStockObjects(made);
        return made;
    }();
    return state;
}

HDC CreateContext(DeviceContext context) {
    GdiState& gdi = Gdi();
    // Overwrites whatever font, pen and brush the caller had set.
    context.font = gdi.systemFont;
    context.pen = gdi.blackPen;
    context.brush = gdi.whiteBrush;
    return gdi.contexts.Add(context);
}

ObjectCounts CountObjects() {
    const GdiState& gdi = Gdi();
    const auto made = [&gdi](WORD handle) { return !gdi.IsStock(handle); };
    return ObjectCounts{gdi.contexts.Count(made), gdi.fonts.Count(made), gdi.pens.Count(made), gdi.brushes.Count(made)};
}

void Reset() {
    GdiState& gdi = Gdi();
    auto keepStock = [&gdi](WORD handle) { return gdi.IsStock(handle); };
    // Contexts have no stock, so all of them go, and none is left holding the handle of a removed
    // object.
    gdi.contexts.RemoveAllBut([](WORD) { return false; });
    gdi.fonts.RemoveAllBut(keepStock);
    gdi.pens.RemoveAllBut(keepStock);
    gdi.brushes.RemoveAllBut(keepStock);
    gdi.codePage = CodePage::Windows1252;
}

}  // namespace platform::gdi
