/*
 * Paints in one pass on a context of its own: font, background, scroll bars hidden, then the name
 * at the top left.
 */
#include "view/design_paint.h"

#include "host/messages.h"
#include "view/drawing_context.h"
#include "view/scroll_bar_flags.h"

namespace klova {

void PaintDesignMode(ControlRef control) {
    const HWND window = control.Window();
    const HDC dc = GetDC(window);
    const HGDIOBJ previousFont = SelectControlFont(dc, control->Font);

    // Must come before TextOut, because the parent sets the text colours in this context while it
    // answers.
    const HBRUSH background = RequestBackgroundBrush(window, dc);
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, background);

    ShowScrollBar(window, SB_HORZ, HIDE);
    ShowScrollBar(window, SB_VERT, HIDE);

    // The host keeps the name string; it is not destroyed here.
    DWORD name = 0;
    HostGetControlProperty(control.Handle(), PROPERTY_CTLNAME, &name);
    const LPCSTR text = MapSLString(HostDerefString(name));
    TextOut(dc, 0, 0, text, lstrlen(text));

    // The control's font has to leave the context before the context is released.
    SelectObject(dc, previousFont);
    ReleaseDC(window, dc);
}

}  // namespace klova
