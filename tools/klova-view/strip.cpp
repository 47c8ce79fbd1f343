/*
 * Draws the text rows at the foot of the form straight into its client area with the platform's
 * GDI calls. StripHeight tells how much room a row takes, and DrawStrip uses the same sum to find
 * the row's top edge: the text's height, the padding twice and one pixel of border. Rows are
 * stacked by passing the height of what lies below as the distance from the form's foot. Each
 * function that gets a device context for the form releases it before it returns.
 */
#include "strip.h"

#include "platform/common/gdi/gdi.h"
#include "platform/common/user/user.h"

namespace view {
namespace {

namespace gdi = platform::gdi;
namespace user = platform::user;

constexpr INT16 PADDING = 3;  // above and below the text, and left of it
constexpr INT16 CARET_WIDTH = 2;
constexpr COLORREF NOTICE_BACKGROUND = RGB(255, 232, 160);
constexpr COLORREF FIELD_BACKGROUND = RGB(255, 255, 255);
constexpr COLORREF STATUS_BACKGROUND = RGB(236, 236, 236);
constexpr COLORREF BORDER = RGB(96, 96, 96);
constexpr COLORREF TEXT = RGB(0, 0, 0);
constexpr COLORREF MESSAGE = RGB(170, 0, 0);
constexpr COLORREF PROGRESS = RGB(96, 96, 96);

INT16 TextHeight(HDC dc) {
    TEXTMETRIC metrics{};
    gdi::GetTextMetrics(dc, &metrics);
    return metrics.tmHeight;
}

// The brush lives for this one fill; it must be deleted here, as nothing else holds its handle.
void Fill(HDC dc, const RECT& area, COLORREF colour) {
    const HBRUSH brush = gdi::CreateSolidBrush(colour);
    gdi::FillRect(dc, &area, brush);
    gdi::DeleteObject(brush);
}

// Draws the text at x; the x after it.
INT16 Write(HDC dc, INT16 x, INT16 y, const std::string& text, COLORREF colour, COLORREF background) {
    gdi::SetTextColor(dc, colour);
    gdi::SetBkColor(dc, background);
    const auto length = static_cast<INT16>(text.size());
    gdi::TextOut(dc, x, y, text.c_str(), length);
    // The extent packs the width in the low word and the height in the high word.
    return static_cast<INT16>(x + LOWORD(gdi::GetTextExtent(dc, text.c_str(), length)));
}

}  // namespace

// With text 16 pixels high this is 16 + 2 * 3 + 1 = 23. The last 1 is the border line; DrawStrip
// repeats the sum, so the two must change together.
INT16 StripHeight(HWND form) {
    const HDC dc = gdi::GetDC(form);
    const INT16 height = static_cast<INT16>(TextHeight(dc) + 2 * PADDING + 1);
    gdi::ReleaseDC(form, dc);
    return height;
}

void ClearFoot(HWND form, INT16 height) {
    RECT client;
    user::GetClientRect(form, &client);
    const HDC dc = gdi::GetDC(form);
    Fill(dc, {client.left, static_cast<INT16>(client.bottom - height), client.right, client.bottom}, FIELD_BACKGROUND);
    gdi::ReleaseDC(form, dc);
}

void DrawStrip(HWND form, const Strip& strip, INT16 above) {
    RECT client;
    user::GetClientRect(form, &client);
    // From here on the strip's own foot stands for the form's. A client height of 400 with 23
    // above gives a bottom of 377 and, for a strip of 23, a top of 354.
    client.bottom = static_cast<INT16>(client.bottom - above);
    const HDC dc = gdi::GetDC(form);
    const INT16 top = static_cast<INT16>(client.bottom - (TextHeight(dc) + 2 * PADDING + 1));
    const COLORREF background = strip.kind == Strip::Kind::Notice   ? NOTICE_BACKGROUND
                                : strip.kind == Strip::Kind::Status ? STATUS_BACKGROUND
                                                                    : FIELD_BACKGROUND;
    // The border is the strip's first pixel row; the background starts one row below it.
    Fill(dc, {client.left, top, client.right, static_cast<INT16>(top + 1)}, BORDER);
    Fill(dc, {client.left, static_cast<INT16>(top + 1), client.right, client.bottom}, background);
    const INT16 y = static_cast<INT16>(top + 1 + PADDING);
    INT16 x = Write(dc, PADDING, y, strip.text, TEXT, background);
    // A field shows a caret one pixel after its text, as high as the text. x then moves past it,
    // so that what follows does not cover it.
    if (strip.kind == Strip::Kind::Field) {
        Fill(dc,
             {static_cast<INT16>(x + 1), y, static_cast<INT16>(x + 1 + CARET_WIDTH),
              static_cast<INT16>(y + TextHeight(dc))},
             TEXT);
        x = static_cast<INT16>(x + 1 + CARET_WIDTH);
    }
    // The message and the progress start at the same x, 12 pixels on; with both set, the second
    // would be drawn over the first.
    if (!strip.message.empty()) Write(dc, static_cast<INT16>(x + 4 * PADDING), y, strip.message, MESSAGE, background);
    if (!strip.progress.empty())
        Write(dc, static_cast<INT16>(x + 4 * PADDING), y, strip.progress, PROGRESS, background);
    gdi::ReleaseDC(form, dc);
}

}  // namespace view
