// Text measured and drawn by GDI32.
#include <vector>

#include "platform/common/gdi/gdi.h"
#include "platform/common/gdi/tab_stops.h"
#include "platform/win32/gdi/gdi_state.h"

namespace platform::gdi {
namespace {

namespace native = win32::native;
using win32::gdi::RealContext;

// The caller's stops, and past the last of several as many more as the text
// has tabs, where the rule puts them: Windows would send a run of tabs longer
// than the stops left to the multiples of eight average widths from where
// the run starts.
std::vector<int> Tabs(native::Context real, LPCSTR text, INT16 length, INT16 count, const INT16* positions) {
    std::vector<int> tabs;
    for (INT16 i = 0; i < count && positions != nullptr; ++i) tabs.push_back(positions[i]);
    native::TextMetrics metrics{};
    if (tabs.size() < 2 || text == nullptr || !native::GetTextMetrics(real, metrics)) return tabs;
    const TabStops rule(count, positions, 0, 8 * metrics.aveCharWidth);
    for (INT16 i = 0; i < length; ++i)
        if (text[i] == '\t') tabs.push_back(rule.After(tabs.back()));
    return tabs;
}

}  // namespace

DWORD GetTextExtent(HDC context, LPCSTR text, INT16 length) {
    const native::Context real = RealContext(context);
    return real != nullptr ? native::GetTextExtent(real, text, length) : 0;
}

DWORD GetTabbedTextExtent(HDC context, LPCSTR text, INT16 length, INT16 tabCount, const INT16* tabPositions) {
    const native::Context real = RealContext(context);
    return real != nullptr
               ? native::GetTabbedTextExtent(real, text, length, Tabs(real, text, length, tabCount, tabPositions))
               : 0;
}

BOOL TextOut(HDC context, INT16 x, INT16 y, LPCSTR text, INT16 length) {
    const native::Context real = RealContext(context);
    return real != nullptr && native::TextOut(real, x, y, text, length) ? 1 : 0;
}

LONG TabbedTextOut(HDC context, INT16 x, INT16 y, LPCSTR text, INT16 length, INT16 tabCount, const INT16* tabPositions,
                   INT16 tabOrigin) {
    const native::Context real = RealContext(context);
    if (real == nullptr) return 0;
    return native::TabbedTextOut(real, x, y, text, length, Tabs(real, text, length, tabCount, tabPositions), tabOrigin);
}

}  // namespace platform::gdi
