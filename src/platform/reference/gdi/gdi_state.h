// The drawing layer's tables: every context and object alive, and the stock
// objects, which live as long as the program.
#pragma once

#include "platform/common/gdi/handle_table.h"
#include "platform/common/user/user.h"
#include "platform/reference/gdi/code_page.h"
#include "platform/reference/gdi/font.h"
#include "platform/reference/user/drawing_target.h"
#include "view/win16.h"

namespace platform::gdi {

struct DeviceContext {
    // Where the pixels are: a window's context asks the window system again at
    // every use, since the window may move, change size or go while the
    // context is held; a context over a caller's target keeps that target.
    HWND window = 0;
    user::DrawingTarget target;

    // The selected objects, alive as long as they are selected (DeleteObject
    // refuses a selected object).
    HFONT font = 0;
    HPEN pen = 0;
    HBRUSH brush = 0;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    POINT position{0, 0};

    user::DrawingTarget CurrentTarget() const { return window != 0 ? user::GetDrawingTarget(window) : target; }
};

struct FontObject {
    const RenderedFont* font;
};

struct Pen {
    COLORREF colour;
};

struct Brush {
    COLORREF colour;
};

struct GdiState {
    HandleTable<DeviceContext> contexts{HandleKind::Context};
    HandleTable<FontObject> fonts{HandleKind::Font};
    HandleTable<Pen> pens{HandleKind::Pen};
    HandleTable<Brush> brushes{HandleKind::Brush};
    HFONT systemFont = 0;
    HPEN blackPen = 0;
    HBRUSH whiteBrush = 0;
    CodePage codePage = CodePage::Windows1252;

    bool IsStock(HGDIOBJ object) const { return object == systemFont || object == blackPen || object == whiteBrush; }
    const RenderedFont& FontOf(const DeviceContext& context) { return *fonts.Find(context.font)->font; }
};

// Made at first use, with the stock objects. Stops the program with a message
// when the system font's face is not installed.
GdiState& Gdi();

// A new context with the first selections and colours.
HDC CreateContext(DeviceContext context);

}  // namespace platform::gdi
