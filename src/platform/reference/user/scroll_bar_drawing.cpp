#include "platform/reference/user/scroll_bar_drawing.h"

#include "platform/reference/user/window_frame.h"

namespace platform::user {

namespace {

// Coordinates along the bar and across it (0 at the edge toward the client
// area) turned into framebuffer rectangles. Drawn this way both bars share
// one picture: the top of a vertical bar is the left of a horizontal one.
struct BarAxes {
    RECT rect;
    bool vertical;

    int Length() const { return vertical ? Height(rect) : Width(rect); }
    int Thickness() const { return vertical ? Width(rect) : Height(rect); }
    RECT Span(int along0, int across0, int along1, int across1) const {
        return vertical ? MakeRect(rect.left + across0, rect.top + along0, rect.left + across1, rect.top + along1)
                        : MakeRect(rect.left + along0, rect.top + across0, rect.left + along1, rect.top + across1);
    }
};

// The arrowhead: rows 1, 3, 5, 7 pixels wide; the apex toward the lower end
// of the bar when pointsBack, else toward the upper end.
constexpr int ARROWHEAD_ROWS = 4;

void PaintArrowhead(const Canvas& canvas, const BarAxes& axes, int apex, int centre, bool pointsBack) {
    const COLORREF black = GetSysColor(COLOR_BTNTEXT);
    for (int row = 0; row < ARROWHEAD_ROWS; ++row) {
        const int along = pointsBack ? apex + row : apex - row;
        canvas.Fill(axes.Span(along, centre - row, along + 1, centre + row + 1), black);
    }
}

// A raised face: highlight on the upper-left edges, shadow on the lower-right.
void PaintRaisedFace(const Canvas& canvas, const BarAxes& axes, int along0, int along1) {
    const int thickness = axes.Thickness();
    canvas.Fill(axes.Span(along0, 1, along1, thickness), GetSysColor(COLOR_BTNFACE));
    canvas.Fill(axes.Span(along0, 1, along1, 2), GetSysColor(COLOR_BTNHIGHLIGHT));
    canvas.Fill(axes.Span(along0, 1, along0 + 1, thickness), GetSysColor(COLOR_BTNHIGHLIGHT));
    canvas.Fill(axes.Span(along1 - 1, 1, along1, thickness), GetSysColor(COLOR_BTNSHADOW));
    canvas.Fill(axes.Span(along0, thickness - 1, along1, thickness), GetSysColor(COLOR_BTNSHADOW));
}

// A pushed-in face: flat, with a shadow line on the upper-left edges.
void PaintPushedFace(const Canvas& canvas, const BarAxes& axes, int along0, int along1) {
    const int thickness = axes.Thickness();
    canvas.Fill(axes.Span(along0, 1, along1, thickness), GetSysColor(COLOR_BTNFACE));
    canvas.Fill(axes.Span(along0, 1, along1, 2), GetSysColor(COLOR_BTNSHADOW));
    canvas.Fill(axes.Span(along0, 1, along0 + 1, thickness), GetSysColor(COLOR_BTNSHADOW));
}

// The button's face covers [along0, along1) and across [1, thickness).
void PaintArrowButton(const Canvas& canvas, const BarAxes& axes, int along0, int along1, bool pointsBack, bool pushed) {
    const Canvas face = canvas.Within(axes.Span(along0, 1, along1, axes.Thickness()));
    if (pushed)
        PaintPushedFace(face, axes, along0, along1);
    else
        PaintRaisedFace(face, axes, along0, along1);
    const int margin = (along1 - along0 - ARROWHEAD_ROWS) / 2;
    const int apex = pointsBack ? along0 + margin : along1 - 1 - margin;
    const int shift = pushed ? 1 : 0;  // a pushed button's arrowhead sinks down and right
    PaintArrowhead(face, axes, apex + shift, axes.Thickness() / 2 + shift, pointsBack);
}

}  // namespace

void PaintScrollBar(const Canvas& target, const RECT& rect, bool vertical, const ScrollBarState& state,
                    ScrollBarPart pressed) {
    const Canvas canvas = target.Within(rect);
    const BarAxes axes{rect, vertical};
    const int length = axes.Length();
    const int thickness = axes.Thickness();
    const ScrollBarLayout layout = LayOutScrollBar(length, state);
    const COLORREF black = GetSysColor(COLOR_WINDOWFRAME);

    canvas.Fill(axes.Span(0, 0, length, 1), black);
    canvas.Fill(axes.Span(layout.arrow, 1, length - layout.arrow, thickness), GetSysColor(COLOR_SCROLLBAR));
    PaintArrowButton(canvas, axes, 0, layout.arrow - 1, true, pressed == ScrollBarPart::LineUp);
    canvas.Fill(axes.Span(layout.arrow - 1, 1, layout.arrow, thickness), black);
    canvas.Fill(axes.Span(length - layout.arrow, 1, length - layout.arrow + 1, thickness), black);
    PaintArrowButton(canvas, axes, length - layout.arrow + 1, length, false, pressed == ScrollBarPart::LineDown);
    if (!layout.hasThumb) return;
    const int thumbEnd = layout.thumbStart + SCROLL_BAR_SIZE;
    canvas.Fill(axes.Span(layout.thumbStart, 1, layout.thumbStart + 1, thickness), black);
    canvas.Fill(axes.Span(thumbEnd - 1, 1, thumbEnd, thickness), black);
    PaintRaisedFace(canvas, axes, layout.thumbStart + 1, thumbEnd - 1);
}

}  // namespace platform::user
