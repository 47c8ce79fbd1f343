// What the control draws, read back in pixels on both platforms. Their fonts
// differ, so places and colours are compared, never glyph shapes: where ink
// (any colour but the white background) starts, and where none is. Rows of
// any width, tab columns that scroll with their text, and a form that shows
// its background where a control shrank from.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/messages.h"
#include "platform/common/gdi/gdi.h"
#include "platform/common/user/user.h"
#include "support/case_names.h"
#include "support/klova_control_fixture.h"

namespace {

namespace gdi = platform::gdi;
using test_support::PrintTo;

constexpr COLORREF WHITE = RGB(255, 255, 255);

class PaintedPixels : public KlovaControlTest {
protected:
    HCTL CreateAt(INT16 x, INT16 y, INT16 width, INT16 height, const std::vector<driver::StoredProperty>& stored = {}) {
        const platform::host::ControlCreation made = klova_.Create(MODE_RUN, "", {x, y, width, height}, stored);
        EXPECT_EQ(made.answer, 0);
        return made.control;
    }
    WORD Set(HCTL control, const std::string& property, LONG value) {
        return host_.SetProperty(control, property, std::nullopt, value);
    }
    WORD SetText(HCTL control, const std::string& property, const std::string& text) {
        return host_.SetProperty(control, property, std::nullopt, text);
    }
    void AddItem(HCTL control, const std::string& text) {
        EXPECT_EQ(host_.InvokeMethod(control, METHOD_ADDITEM, text), 0);
    }
    void Refresh(HCTL control) { EXPECT_EQ(host_.InvokeMethod(control, METHOD_REFRESH), 0); }
    void ScrollTo(HCTL control, INT16 column) {
        Send(control, WM_HSCROLL, SB_THUMBTRACK, MAKELONG(static_cast<WORD>(column), 0));
    }

    // The average character width of the system font, which the controls
    // here draw with.
    INT16 AverageWidth(HWND window) {
        const HDC dc = gdi::GetDC(window);
        const HGDIOBJ previous = gdi::SelectObject(dc, gdi::GetStockObject(SYSTEM_FONT));
        TEXTMETRIC metrics{};
        gdi::GetTextMetrics(dc, &metrics);
        gdi::SelectObject(dc, previous);
        gdi::ReleaseDC(window, dc);
        return metrics.tmAveCharWidth;
    }

    // The first x in [left, right) where rows [top, bottom) of the window's
    // client area hold ink; none when they are all white there.
    static std::optional<int> FirstInk(HWND window, int left, int right, int top, int bottom) {
        const HDC dc = gdi::GetDC(window);
        std::optional<int> found;
        for (int x = left; x < right && !found; ++x)
            for (int y = top; y < bottom && !found; ++y)
                if (gdi::GetPixel(dc, static_cast<INT16>(x), static_cast<INT16>(y)) != WHITE) found = x;
        gdi::ReleaseDC(window, dc);
        return found;
    }
};

// ---- Rows of any width ----

// Lines wider than 32,767 pixels, and ones whose width wraps round 65,536
// in 16 bits, show their text from the row's left edge.
TEST_F(PaintedPixels, EveryRowShowsItsTextWhateverItsWidth) {
    const HCTL control = CreateAt(10, 10, 300, 162);
    ASSERT_EQ(Set(control, "HScroll", -1), 0);
    const std::vector<std::string> lines = {"short", std::string(4700, 'x'), std::string(4600, 'y'),
                                            std::string(8000, 'm'), std::string(16000, 'w')};
    for (const std::string& line : lines) AddItem(control, line);
    Refresh(control);

    const HWND window = Window(control);
    const INT16 rowHeight = Record(control).RowHeight;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const int top = static_cast<int>(row) * rowHeight;
        EXPECT_TRUE(FirstInk(window, 0, 40, top, top + rowHeight).has_value()) << "row " << row;
    }
}

// A line of 10,000 bytes with a tab every fifth, in 2000 tabs to the
// multiples of one stop of 8 columns: its range reaches its last column, and
// there its last piece of text shows where the stop puts it.
TEST_F(PaintedPixels, ALongTabbedLineScrollsToItsLastColumn) {
    const HCTL control = CreateAt(10, 10, 300, 120);
    ASSERT_EQ(SetText(control, "Tabs", "8"), 0);
    ASSERT_EQ(Set(control, "HScroll", -1), 0);
    Refresh(control);
    std::string line;
    for (int k = 0; k < 2000; ++k) line += "Word\t";
    AddItem(control, line);
    Refresh(control);

    const HWND window = Window(control);
    INT16 minimum = 0, maximum = 0;
    GetScrollRange(window, SB_HORZ, &minimum, &maximum);
    const INT16 avg = AverageWidth(window);
    RECT client;
    GetClientRect(window, &client);
    EXPECT_GE(maximum, 16000 - client.right / avg) << "the range reaches the line's end";
    ScrollTo(control, maximum);

    const int lastPiece = (15992 - maximum) * avg;
    ASSERT_GE(lastPiece, 0);
    ASSERT_LT(lastPiece + 4 * avg, client.right);
    const std::optional<int> ink = FirstInk(window, lastPiece - 3, client.right, 0, Record(control).RowHeight);
    ASSERT_TRUE(ink.has_value());
    EXPECT_GE(*ink, lastPiece);
    EXPECT_LE(*ink, lastPiece + 3);
    EXPECT_FALSE(FirstInk(window, lastPiece + 6 * avg, client.right, 0, Record(control).RowHeight).has_value())
        << "nothing after the line's end";
}

// ---- Tab columns ----

struct ColumnCase {
    const char* name;
    const char* tabs;
    INT16 hpos;
    std::vector<int> columns;  // where each piece starts in the unscrolled row
};

const ColumnCase COLUMN_CASES[] = {
    {"OneStopUnscrolled", "8", 0, {0, 8, 16, 24}},
    {"OneStopRepeatsScrolledThree", "8", 3, {0, 8, 16, 24}},
    {"OneStopScrolledPastItsFirstColumn", "8", 10, {0, 8, 16, 24}},
    {"TwoStopsAndPastTheLastScrolledTwo", "6, 12", 2, {0, 6, 12, 16}},
    {"TwoStopsScrolledFive", "4, 10", 5, {0, 4, 10, 16}},
};

class TabColumns : public PaintedPixels, public testing::WithParamInterface<ColumnCase> {};

// Each piece of "HH\tHH\tHH\tHH" starts at its column less the scrolled
// ones: ink within three pixels right of that place, none just left of it.
TEST_P(TabColumns, EachColumnStartsAtItsStopLessTheScrolledColumns) {
    const ColumnCase& c = GetParam();
    const HCTL control = CreateAt(10, 10, 300, 120);
    ASSERT_EQ(SetText(control, "Tabs", c.tabs), 0);
    ASSERT_EQ(Set(control, "HScroll", -1), 0);
    AddItem(control, "HH\tHH\tHH\tHH");
    Refresh(control);
    ScrollTo(control, c.hpos);

    const HWND window = Window(control);
    const INT16 avg = AverageWidth(window);
    const INT16 rowHeight = Record(control).RowHeight;
    int checked = 0;
    for (const int column : c.columns) {
        const int x = (column - c.hpos) * avg;
        if (x < 3) continue;  // scrolled out of view
        const std::optional<int> ink = FirstInk(window, x - 3, x + avg, 0, rowHeight);
        ASSERT_TRUE(ink.has_value()) << "column " << column;
        EXPECT_GE(*ink, x) << "column " << column;
        EXPECT_LE(*ink, x + 3) << "column " << column;
        ++checked;
    }
    EXPECT_GE(checked, 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, TabColumns, testing::ValuesIn(COLUMN_CASES), test_support::CaseNames{});

// ---- The form where a control shrank from ----

// A Three D control with a horizontal bar fits itself to whole rows at its
// first paint: the form shows its own white where the control's bottom
// edge and bar were. Lines longer than 20 bytes set the bar's range, which
// draws it, before that paint.
TEST_F(PaintedPixels, TheFormShowsItsBackgroundWhereAControlShrankFrom) {
    const HCTL control = CreateAt(230, 10, 240, 130, {{"ListStyle", LONG{1}}, {"HScroll", LONG{-1}}});
    for (int k = 0; k < 30; ++k) AddItem(control, "row " + std::to_string(k) + "\tsecond column\tthird column");
    Refresh(control);

    RECT outer;
    GetWindowRect(Window(control), &outer);
    POINT bottom{0, outer.bottom};
    platform::user::ScreenToClient(form_, &bottom);
    ASSERT_LT(bottom.y, 10 + 130) << "the control shrank";
    EXPECT_FALSE(FirstInk(form_, 230, 230 + 240, bottom.y, 10 + 130).has_value());
}

}  // namespace
