// The platform side of the viewer: the driver's Klova form holding one
// run-mode control that fills it, and the input a front end feeds in.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "driver/klova_form.h"
#include "driver/line_filter.h"
#include "driver/line_finding.h"
#include "driver/line_search.h"
#include "driver/list_reading.h"
#include "strip.h"
#include "view_options.h"

namespace view {

struct ListStatus {
    LONG listCount = 0;
    LONG listIndex = 0;
    LONG topIndex = 0;
    long selected = 0;  // lines
};

class ViewerForm {
public:
    // Throws NoWindow when the form's window cannot be had,
    // std::invalid_argument when the options cannot be applied (a font that
    // cannot be had) and std::runtime_error when the control cannot be made.
    ViewerForm(const ViewOptions& options, INT16 width, INT16 height);
    ViewerForm(const ViewerForm&) = delete;
    ViewerForm& operator=(const ViewerForm&) = delete;

    // The control's answer to ADDLINE to the input's list: 0, or the code of its refusal.
    INT16 AddLine(std::string_view text);

    // The list shown, which the keys, clicks, find and the figures are of:
    // the input's lines, or a filter's matches in a second control.
    enum class List { Input, Filter };
    List Shown() const { return shown_; }
    void Show(List list);
    // A new filter of the input's list (in place of any before), its matches
    // going into the filter's list; not yet shown.
    driver::LineFilter& StartFilter(std::unique_ptr<driver::LineMatcher> matcher);
    // The filter last started; only after StartFilter.
    driver::LineFilter& Filter() { return *filter_; }
    // The input's line a line of the filter's list stands for.
    std::optional<LONG> InputLineOf(LONG filterLine) const;
    // The texts of the selected lines of the list shown as the input's list
    // holds them: in the filter's list, the lines they stand for.
    driver::SelectedTexts ReadPicked(const std::function<bool(std::string_view)>& take);
    // The last line of the list shown is in view; and brought into view, the caret staying.
    bool ShowsLastLine() const;
    void ShowLastLine();
    // The text the control gave for a refusal code.
    std::string RefusalText(INT16 code) const;

    // Input at points of the form's client area.
    void PressButton(INT16 x, INT16 y);
    void MovePointer(INT16 x, INT16 y);
    void ReleaseButton(INT16 x, INT16 y);
    void SetKeyHeld(INT16 virtualKey, bool down);
    // WM_KEYDOWN to the window that has the focus.
    void PressKey(INT16 virtualKey);
    // Turns the horizontal scroll bar on, when it is not: the control
    // scrolls sideways only with it.
    void ShowHorizontalBar();
    // What a turn of the mouse wheel does: line scrolls of the vertical bar.
    void ScrollLines(int lines);

    // Lets the platform's clock catch up with real time, firing the timers
    // that fell due.
    void AdvanceClockTo(DWORD milliseconds);
    void Resize(INT16 width, INT16 height);
    // The strip at the form's foot, or none; the control gives it room.
    void ShowStrip(const std::optional<Strip>& strip);
    // The status row above the strip, from now on; the control gives it room.
    void ShowStatusRow(const std::string& text);
    // Room for the progress bar at the very foot, below the strip, or none.
    void ShowProgressRoom(bool shown);
    void Paint();
    // The host records every event raised, for whoever drives it; the viewer
    // reads none, and a long session must not pile them up.
    void ForgetEvents();

    HWND Form() const { return klova_.Form(); }
    HWND ControlWindow() const { return controlWindow_; }
    // The figures of the title, read from no block.
    ListStatus Status();
    LONG ListCount() const;
    LONG ListIndex() const;
    LONG TopIndex() const;

    // Makes the line the caret line, in the middle of the view, as the
    // control's own Down or Up key would: selected alone in None and Extended
    // mode, the selection unchanged in Simple mode. False for a line the list
    // does not have.
    bool GoToLine(LONG line);
    // A find of the next line (or the previous) the matcher takes, from
    // `from` on, round the end once, to be run in steps.
    driver::LineSearch Search(LONG from, driver::LineMatcher& matcher, driver::FindDirection direction) const;
    // Scrolls sideways as little as brings the match in the line into view
    // whole (its start, when it is wider than the view), showing the
    // horizontal scroll bar when it must scroll.
    void ShowMatch(LONG line, driver::LineMatcher& matcher);
    // Every line selected, through SELECTRANGE (Simple and Extended mode).
    void SelectAll();
    // SELECTRANGE of the one line.
    void SelectLine(LONG line);
    // The line under a point of the form; none where no line is drawn.
    std::optional<LONG> LineAt(INT16 x, INT16 y) const;

private:
    void PlaceControl();
    HCTL MakeControl();
    // Whether the list shown's control has its horizontal scroll bar.
    bool HasHorizontalBar() const;
    // The line in the middle row, as far as the list lets it be.
    void CentreLine(LONG line);
    // A plain click on the line, which must be in view.
    void ClickLine(LONG line);
    // The pixels from the text's start to the span's ends, as the control
    // draws the text with its font and tab stops, and a column's width.
    struct SpanPixels {
        int start, end, column;
    };
    SpanPixels Measure(const std::string& text, const driver::MatchSpan& span) const;
    POINT OnScreen(INT16 x, INT16 y) const;

    driver::KlovaForm klova_;
    platform::host::ControlHost& host_ = klova_.Host();
    // The list shown's control; the input's and the filter's.
    HCTL control_ = 0;
    HWND controlWindow_ = 0;
    HCTL inputControl_ = 0;
    HWND inputWindow_ = 0;
    HCTL filterControl_ = 0;
    std::optional<driver::LineFilter> filter_;
    List shown_ = List::Input;
    MultiSelectMode mode_;
    INT16 width_;
    INT16 height_;
    std::vector<platform::host::StoredProperty> stored_;
    bool freeTopIndex_;
    std::optional<Strip> strip_;
    std::optional<Strip> statusRow_;
    bool progressRoom_ = false;
    DWORD clockSeen_ = 0;
    bool clockStarted_ = false;
};

}  // namespace view
