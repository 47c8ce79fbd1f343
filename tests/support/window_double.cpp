/*
 * Stands in front of the reference window system while it lives and notes the calls the tests ask
 * about: scroll ranges, fonts, measured texts and paints. Device contexts are plain numbers from
 * GetDC, each with its selected object in a map, so every metrics or extent call can be tied to
 * the font in force.
 */
#include "support/window_double.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/common/kernel/kernel.h"
#include "platform/common/window_system.h"

namespace kernel = platform::kernel;

namespace {
// Stateless: one serves every double.
platform::PlatformWindowSystem referenceWindowSystem;
}  // namespace

WindowDouble::WindowDouble() : WindowSystemWrapper(referenceWindowSystem), previous_(InstallWindowSystem(this)) {
    metrics.tmHeight = 16;
    metrics.tmAveCharWidth = 8;
}

WindowDouble::~WindowDouble() {
    InstallWindowSystem(previous_);
}

std::vector<WindowDouble::ScrollRange> WindowDouble::RangesOf(INT16 bar) const {
    std::vector<ScrollRange> ranges;
    for (const ScrollRange& range : scrollRanges) {
        if (range.bar == bar) {
            ranges.push_back(range);
        }
    }
    return ranges;
}

void WindowDouble::SetScrollRange(HWND window, INT16 bar, INT16 minPos, INT16 maxPos, BOOL redraw) {
    scrollRanges.push_back(ScrollRange{window, bar, minPos, maxPos, redraw});
}

HDC WindowDouble::GetDC(HWND) {
    ++openDCs;
    // A new context starts with the system font, so measuring before any SelectObject is noted
    // under that font.
    selected_[nextDC_] = SYSTEM_FONT_HANDLE;
    return nextDC_++;
}

INT16 WindowDouble::ReleaseDC(HWND, HDC dc) {
    // The count returns to 0 only when every GetDC has had its release.
    --openDCs;
    selected_.erase(dc);
    return 1;
}

HGDIOBJ WindowDouble::SelectObject(HDC dc, HGDIOBJ object) {
    HGDIOBJ previous = selected_[dc];
    selected_[dc] = object;
    return previous;
}

BOOL WindowDouble::GetTextMetrics(HDC dc, TEXTMETRIC* answer) {
    metricsFonts.push_back(selected_[dc]);
    *answer = metrics;
    return 1;
}

DWORD WindowDouble::GetTextExtent(HDC dc, LPCSTR text, INT16 length) {
    // The length decides how much text is kept; no terminator is looked for.
    measures.push_back(Measure{selected_[dc], std::string(text, static_cast<std::size_t>(length))});
    // Width goes in the low word, height in the high word.
    return MAKELONG(Width(length), metrics.tmHeight);
}

LRESULT WindowDouble::SendMessage(HWND window, UINT message, WPARAM, LPARAM) {
    if (message == WM_PAINT) {
        // Noted before the callback, which therefore already finds its own paint in the list.
        paints.push_back(window);
        if (onPaint) {
            onPaint(window);
        }
    }
    return 0;
}

HGLOBAL WindowDouble::GlobalAlloc(UINT flags, DWORD bytes) {
    // Answering 0 lets a test play out a failed allocation.
    return refuseMemory ? 0 : Target().GlobalAlloc(flags, bytes);
}

// Every window of these tests is one of the control's.
INT16 WindowDouble::GetClassName(HWND, LPSTR className, INT16 maxCount) {
    const std::string_view name = "KlovaBox";
    if (maxCount <= 0) return 0;
    // One place is kept for the terminator: a maxCount of 5 gives "Klov" and answers 4.
    const std::size_t length = std::min<std::size_t>(name.size(), static_cast<std::size_t>(maxCount - 1));
    std::memcpy(className, name.data(), length);
    className[length] = '\0';
    return static_cast<INT16>(length);
}
