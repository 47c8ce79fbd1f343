/*
 * Sets up a platform in this process with one small form, measures fonts on the form's device
 * context, and copies these heights and the system's metrics and colours into plain numbers.
 */
#include "view_tool/control_look.h"

#include "platform/common/gdi/gdi.h"
#include "platform/common/platform.h"
#include "platform/common/user/user.h"

namespace view_tool {

ControlLook MeasureLook(bool threeD, const std::string& fontFile, int fontPixels) {
    namespace gdi = platform::gdi;
    namespace user = platform::user;
    platform::Platform platform(false);
    const HWND form = platform.Host().CreateForm(0, 0, 100, 100);
    const HDC dc = gdi::GetDC(form);
    const HFONT font = fontFile.empty() ? 0 : gdi::CreateFont(fontFile, static_cast<INT16>(fontPixels), false);
    gdi::SelectObject(dc, font != 0 ? font : gdi::GetStockObject(SYSTEM_FONT));
    TEXTMETRIC metrics{};
    gdi::GetTextMetrics(dc, &metrics);
    // Gives the system font's height for the foot rows, and also takes the created font out of the
    // device context before it is deleted.
    gdi::SelectObject(dc, gdi::GetStockObject(SYSTEM_FONT));
    TEXTMETRIC system{};
    gdi::GetTextMetrics(dc, &system);
    gdi::ReleaseDC(form, dc);
    if (font != 0) gdi::DeleteObject(font);

    ControlLook look;
    // Three D rows are 2 pixels higher: a 16-pixel font gives 18.
    look.rowHeight = metrics.tmHeight + (threeD ? 2 : 0);
    look.barWidth = user::GetSystemMetrics(SM_CXVSCROLL);
    look.arrowHeight = user::GetSystemMetrics(user::SM_CYVSCROLL);
    look.thumbHeight = user::GetSystemMetrics(user::SM_CYVTHUMB);
    look.hbarHeight = user::GetSystemMetrics(SM_CYHSCROLL);
    // A system font 16 pixels high gives 23.
    look.footRowHeight = system.tmHeight + 2 * 3 + 1;
    look.highlight = user::GetSysColor(COLOR_HIGHLIGHT);
    look.highlightText = user::GetSysColor(COLOR_HIGHLIGHTTEXT);
    look.scrollBar = user::GetSysColor(user::COLOR_SCROLLBAR);
    return look;
}

}  // namespace view_tool
