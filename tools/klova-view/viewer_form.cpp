/*
 * Puts a front end's input and questions to a list control on a form, and keeps up to two such
 * controls: one for the input's lines and one for a filter's matches. control_ and controlWindow_
 * name the one shown, and keys, clicks, scrolling, figures and searches go through that pair,
 * while AddLine stays with the input's window. Both controls are made from the same stored
 * properties. Whatever changes the rows at the form's foot ends in PlaceControl, and Paint draws
 * those rows after the windows have painted. StartFilter must come before Filter, InputLineOf or
 * showing the filter's list.
 */
#include "viewer_form.h"

#include <algorithm>
#include <stdexcept>

#include "driver/input.h"
#include "driver/list_file_folder.h"
#include "driver/list_reading.h"
#include "host/messages.h"
#include "no_window.h"
#include "progress_bar.h"
#include "platform/common/gdi/gdi.h"
#include "platform/common/user/user.h"
#include "store/control_record.h"
#include "store/list_options.h"
#include "text_code_page.h"

using namespace klova;

namespace view {
namespace {

using platform::host::PropertyValue;
using platform::host::StoredProperty;

// After a stall (a long batch of lines, a window being dragged) the clock
// moves on by no more than this, so that timers do not fire in a burst.
constexpr DWORD LONGEST_CLOCK_STEP = 100;
// Basic's True has all bits set, hence -1 and not 1. Reading back tests for nonzero instead, in
// HasHorizontalBar.
constexpr LONG BASIC_TRUE = -1;

// Tabs, FontName and FontSize are listed only when given, so a missing option is left out instead
// of being passed as an empty or zero value. The constructor keeps the result, and the filter's
// control is later made from the same list.
std::vector<StoredProperty> StoredPropertiesOf(const ViewOptions& options) {
    std::vector<StoredProperty> stored = {
        {"MultiSelect", LONG{static_cast<int>(options.multiSelect)}},
        {"ListStyle", LONG{static_cast<int>(options.style)}},
        {"HScroll", options.hscroll ? BASIC_TRUE : LONG{0}},
    };
    if (!options.tabs.empty()) stored.push_back({"Tabs", options.tabs});
    if (options.font) stored.push_back({"FontName", *options.font});
    if (options.fontPoints) stored.push_back({"FontSize", static_cast<LONG>(*options.fontPoints)});
    return stored;
}

// A failed read and a value that is no LONG both give 0, so callers cannot tell them from a real
// 0: a ListIndex of 0 may be the first line or a refusal.
LONG NumberOf(const platform::host::PropertyResult& result) {
    const LONG* number = std::get_if<LONG>(&result.value);
    return result.error == 0 && number != nullptr ? *number : 0;
}

}  // namespace

// The viewer measures, so memory does not move on every unlock as it does in tests.
ViewerForm::ViewerForm(const ViewOptions& options, INT16 width, INT16 height)
    : klova_(false, width, height),
      mode_(options.multiSelect),
      width_(width),
      height_(height),
      stored_(StoredPropertiesOf(options)),
      freeTopIndex_(options.freeTopIndex) {
    // Windows (Wine with no display among them) can refuse the form's window.
    if (klova_.Form() == 0) throw NoWindow("cannot open a window: the window system makes none for the form");
    // Done before the control is made and so before any line can be added.
    UseCodePage(options.codePage);
    inputControl_ = control_ = MakeControl();
    inputWindow_ = controlWindow_ = host_.ControlWindow(control_);
    platform::user::SetFocus(controlWindow_);
}

// Makes the input's control and, at each StartFilter, the filter's. It throws when the host
// refuses, so callers must leave the members in order before calling it.
HCTL ViewerForm::MakeControl() {
    const platform::host::ControlCreation made = klova_.Create(MODE_RUN, "", {0, 0, width_, height_}, stored_);
    if (made.control == 0)
        throw std::runtime_error("the control cannot be made: " +
                                 driver::CreationRefusalText(made.answer, RefusalText(static_cast<INT16>(made.answer))));
    // The option is sent to each control after its creation, as it is not among the stored
    // properties.
    if (freeTopIndex_)
        platform::user::SendMessage(host_.ControlWindow(made.control), LM_SETOPTIONS, LO_FREETOPINDEX, 0);
    return made.control;
}

// Goes to the input's window and not to controlWindow_, so lines that arrive while the filter's
// list is shown still join the input.
INT16 ViewerForm::AddLine(std::string_view text) {
    return klova_.AddLine(inputWindow_, text);
}

void ViewerForm::Show(List list) {
    if (list == List::Filter && filterControl_ == 0) return;
    shown_ = list;
    // Kept before controlWindow_ is replaced. When the list asked for is already shown, both
    // handles are equal and nothing is moved aside.
    const HWND hidden = controlWindow_;
    control_ = list == List::Filter ? filterControl_ : inputControl_;
    controlWindow_ = host_.ControlWindow(control_);
    // The other list waits past the form's right edge, where nothing of it shows.
    if (hidden != controlWindow_) platform::user::MoveWindow(hidden, width_, 0, width_, height_, 0);
    // Brings the window back from beyond the right edge and gives it the present size, since
    // Resize and the foot's rows place only the control shown at the time.
    PlaceControl();
    platform::user::SetFocus(controlWindow_);
}

driver::LineFilter& ViewerForm::StartFilter(std::unique_ptr<driver::LineMatcher> matcher) {
    // The filter's control is about to be destroyed, and control_ and controlWindow_ must not go
    // on naming it.
    if (shown_ == List::Filter) Show(List::Input);
    // The old filter goes before its control, because its callback adds lines to that control's
    // window.
    filter_.reset();
    if (filterControl_ != 0) host_.DestroyControl(filterControl_);
    // Cleared before MakeControl, which can throw: the member then says there is no filter
    // control, and Show(List::Filter) does nothing.
    filterControl_ = 0;
    filterControl_ = MakeControl();
    const HWND window = host_.ControlWindow(filterControl_);
    platform::user::MoveWindow(window, width_, 0, width_, height_, 0);
    // The callback holds this form's address and the new window's handle, so it is good only for
    // this control. The reference returned lasts until the next StartFilter.
    filter_.emplace(inputControl_, std::move(matcher),
                    [this, window](std::string_view text) { return klova_.AddLine(window, text); });
    return *filter_;
}

// The input's line number is read out of the filter line's own text; no table of pairs is kept
// here. A line that cannot be read gives none.
std::optional<LONG> ViewerForm::InputLineOf(LONG filterLine) const {
    const driver::LineRead read = driver::LineText(filterControl_, filterLine);
    return read.text ? driver::SourceLineOf(*read.text) : std::nullopt;
}

driver::SelectedTexts ViewerForm::ReadPicked(const std::function<bool(std::string_view)>& take) {
    if (shown_ == List::Input) return driver::ReadSelectedTexts(control_, [&](LONG, std::string_view text) {
            return take(text);
        });
    bool unreadable = false;
    // Each selected line of the filter is traced to its input line, and take gets that line's
    // text. Returning false ends the reading, either because take wanted no more or because the
    // original could not be had; the flag tells the two apart afterwards.
    const driver::SelectedTexts read = driver::ReadSelectedTexts(control_, [&](LONG, std::string_view text) {
        const std::optional<LONG> line = driver::SourceLineOf(text);
        const driver::LineRead original = line ? driver::LineText(inputControl_, *line) : driver::LineRead{};
        unreadable = !original.text;
        return !unreadable && take(*original.text);
    });
    return unreadable ? driver::SelectedTexts::ListUnreadable : read;
}

bool ViewerForm::ShowsLastLine() const {
    const ControlRecord* record = DerefControlRecord(control_);
    if (record == nullptr || record->RowHeight <= 0) return true;
    RECT client;
    platform::user::GetClientRect(controlWindow_, &client);
    // Whole rows only, and at least one. A client area 200 high with rows of 16 holds 12, so with
    // 100 lines the last is in view from a TopIndex of 88 on. An empty list counts as showing its
    // end.
    const LONG rows = std::max<LONG>(1, (client.bottom - client.top) / record->RowHeight);
    return record->TopIndex + rows >= record->ListCount;
}

void ViewerForm::ShowLastLine() {
    const ControlRecord* record = DerefControlRecord(control_);
    if (record == nullptr || record->RowHeight <= 0) return;
    RECT client;
    platform::user::GetClientRect(controlWindow_, &client);
    const LONG rows = std::max<LONG>(1, (client.bottom - client.top) / record->RowHeight);
    // The same row count as in ShowsLastLine, so that the two agree: 100 lines and 12 rows give
    // 88, and a list shorter than the view gives 0.
    const LONG top = std::max<LONG>(0, record->ListCount - rows);
    if (top != record->TopIndex) host_.SetProperty(control_, "TopIndex", std::nullopt, PropertyValue(top));
}

std::string ViewerForm::RefusalText(INT16 code) const {
    return host_.ErrorMessage(static_cast<WORD>(code)).value_or("error " + std::to_string(code));
}

// Front ends give points in the form's client area, but the platform's mouse calls take screen
// points.
POINT ViewerForm::OnScreen(INT16 x, INT16 y) const {
    POINT at{x, y};
    platform::user::ClientToScreen(klova_.Form(), &at);
    return at;
}

void ViewerForm::PressButton(INT16 x, INT16 y) {
    const POINT screen = OnScreen(x, y);
    platform::user::MouseButtonDown(screen.x, screen.y);
}

void ViewerForm::MovePointer(INT16 x, INT16 y) {
    const POINT screen = OnScreen(x, y);
    platform::user::MouseMove(screen.x, screen.y);
}

void ViewerForm::ReleaseButton(INT16 x, INT16 y) {
    const POINT screen = OnScreen(x, y);
    platform::user::MouseButtonUp(screen.x, screen.y);
    // A release away from the control never reaches it, and its drag timer
    // would run on; the host's capture would have brought it the release.
    RECT client;
    platform::user::GetClientRect(controlWindow_, &client);
    POINT at = screen;
    platform::user::ScreenToClient(controlWindow_, &at);
    // The right and bottom edges lie outside the client area, as in any RECT.
    const bool inside = at.x >= client.left && at.x < client.right && at.y >= client.top && at.y < client.bottom;
    if (!inside) platform::user::SendMessage(controlWindow_, WM_CANCELMODE, 0, 0);
}

void ViewerForm::SetKeyHeld(INT16 virtualKey, bool down) {
    platform::user::SetKeyState(virtualKey, down);
}

void ViewerForm::PressKey(INT16 virtualKey) {
    // Left and Right scroll sideways, which the control shows only with its bar.
    if (virtualKey == VK_LEFT || virtualKey == VK_RIGHT) ShowHorizontalBar();
    const HWND focus = platform::user::GetFocus();
    if (focus != 0) driver::SendKeyDown(focus, static_cast<WPARAM>(virtualKey));
}

bool ViewerForm::HasHorizontalBar() const {
    return NumberOf(host_.GetProperty(control_, "HScroll")) != 0;
}

// The property may be refused, so a caller that needs the bar asks HasHorizontalBar again
// afterwards, as ShowMatch does.
void ViewerForm::ShowHorizontalBar() {
    if (HasHorizontalBar()) return;
    if (host_.SetProperty(control_, "HScroll", std::nullopt, PropertyValue(BASIC_TRUE)) != 0) return;
    // The control shows the bar and sets its range for the window's width as
    // it paints; given its whole height again, it fits the rows to the room
    // the bar leaves instead of to its height fitted without the bar.
    PlaceControl();
    platform::user::InvalidateRect(controlWindow_, nullptr, 1);
    // Paints at once instead of with the next Paint, because ShowMatch reads the bar's range
    // straight after this call.
    platform::user::UpdateWindow(controlWindow_);
}

// One message for each line: -3 sends SB_LINEUP three times, and 0 sends nothing.
void ViewerForm::ScrollLines(int lines) {
    const WPARAM code = lines < 0 ? SB_LINEUP : SB_LINEDOWN;
    for (int i = 0; i < std::abs(lines); ++i) platform::user::SendMessage(controlWindow_, WM_VSCROLL, code, 0);
}

void ViewerForm::AdvanceClockTo(DWORD milliseconds) {
    // The first call only sets the starting point, since the caller's count may begin anywhere.
    if (!clockStarted_) {
        clockStarted_ = true;
        clockSeen_ = milliseconds;
        return;
    }
    if (milliseconds <= clockSeen_) return;
    platform::user::AdvanceClock(std::min(milliseconds - clockSeen_, LONGEST_CLOCK_STEP));
    // Set to the full time even when the step was cut. From 1000 to 1500 the clock moves 100 and
    // the other 400 are dropped, not made up by later calls.
    clockSeen_ = milliseconds;
}

void ViewerForm::Resize(INT16 width, INT16 height) {
    width_ = width;
    height_ = height;
    platform::user::MoveWindow(klova_.Form(), 0, 0, width, height, 1);
    PlaceControl();
}

void ViewerForm::PlaceControl() {
    // The control takes the height above the rows at the foot; its next paint fits it to whole rows.
    const int strip = StripHeight(klova_.Form());
    // Must reserve the same rows that Paint draws. The sum may exceed a very low form's height,
    // and the control then gets a height of 0.
    const int below = (strip_ ? strip : 0) + (statusRow_ ? strip : 0) + (progressRoom_ ? PROGRESS_BAR_ROOM : 0);
    platform::user::MoveWindow(controlWindow_, 0, 0, width_, static_cast<INT16>(std::max(0, height_ - below)), 1);
}

void ViewerForm::ShowProgressRoom(bool shown) {
    if (shown == progressRoom_) return;
    progressRoom_ = shown;
    PlaceControl();
}

void ViewerForm::ShowStatusRow(const std::string& text) {
    // Only the first text changes the layout; later ones replace the text in a row that already
    // has its room.
    const bool placed = statusRow_.has_value();
    statusRow_ = Strip{Strip::Kind::Status, text, "", ""};
    if (!placed) PlaceControl();
}

void ViewerForm::ShowStrip(const std::optional<Strip>& strip) {
    const bool moved = strip.has_value() != strip_.has_value();
    strip_ = strip;
    if (moved) PlaceControl();
}

void ViewerForm::Paint() {
    // The windows' pending paints come first, so the foot's rows are drawn on top of what they
    // leave. The rows then stack from the bottom up: with a progress room of 6 and a strip 20
    // high, the strip is given 6 and the status row 26.
    platform::user::DispatchPaints();
    const auto room = static_cast<INT16>(progressRoom_ ? PROGRESS_BAR_ROOM : 0);
    if (progressRoom_) ClearFoot(klova_.Form(), room);
    if (strip_) DrawStrip(klova_.Form(), *strip_, room);
    const auto strip = static_cast<INT16>(strip_ ? StripHeight(klova_.Form()) : 0);
    if (statusRow_) DrawStrip(klova_.Form(), *statusRow_, static_cast<INT16>(room + strip));
}

void ViewerForm::ForgetEvents() {
    host_.ClearEvents();
}

LONG ViewerForm::ListCount() const {
    return NumberOf(host_.GetProperty(control_, "ListCount"));
}

LONG ViewerForm::ListIndex() const {
    return NumberOf(host_.GetProperty(control_, "ListIndex"));
}

LONG ViewerForm::TopIndex() const {
    return NumberOf(host_.GetProperty(control_, "TopIndex"));
}

ListStatus ViewerForm::Status() {
    ListStatus status;
    status.listCount = ListCount();
    status.listIndex = ListIndex();
    status.topIndex = TopIndex();
    status.selected = driver::SelectedLineCount(control_);
    return status;
}

bool ViewerForm::GoToLine(LONG line) {
    const LONG count = ListCount();
    if (line < 0 || line >= count) return false;
    // The caret next to the line, then the key that moves it there with no
    // modifier held: the control selects, scrolls and repaints by its rules.
    const bool fromAbove = line > 0 || count == 1;
    const WPARAM key = line > 0 ? VK_DOWN : count > 1 ? VK_UP : VK_HOME;
    host_.SetProperty(control_, "ListIndex", std::nullopt,
                      PropertyValue(LONG{fromAbove ? std::max<LONG>(line - 1, 0) : 1}));
    const bool shift = platform::user::GetKeyState(VK_SHIFT) < 0;
    const bool ctrl = platform::user::GetKeyState(VK_CONTROL) < 0;
    SetKeyHeld(VK_SHIFT, false);
    SetKeyHeld(VK_CONTROL, false);
    driver::SendKeyDown(controlWindow_, key);
    // Comes before ClickLine, which can only click a row that is in view.
    CentreLine(line);
    // None mode's keys clear only the old caret line's mark; a plain click
    // on the line clears the others in one pass over the blocks that hold any.
    if (mode_ == MultiSelectMode::None && driver::SelectedLineCount(control_) > 1) ClickLine(line);
    // Restored last, so that the click above is made without modifiers too.
    SetKeyHeld(VK_SHIFT, shift);
    SetKeyHeld(VK_CONTROL, ctrl);
    return true;
}

void ViewerForm::CentreLine(LONG line) {
    const ControlRecord* record = DerefControlRecord(control_);
    if (record == nullptr) return;
    LONG top = line - record->VisibleRows / 2;
    // Without a free TopIndex the view stops at the last full page.
    if (!freeTopIndex_) top = std::min(top, record->ListCount - record->VisibleRows);
    top = std::max<LONG>(top, 0);
    if (top != record->TopIndex) host_.SetProperty(control_, "TopIndex", std::nullopt, PropertyValue(top));
}

void ViewerForm::ClickLine(LONG line) {
    const ControlRecord* record = DerefControlRecord(control_);
    if (record == nullptr || line < record->TopIndex) return;
    const POINT at = driver::RowMiddle(*record, static_cast<int>(line - record->TopIndex));
    driver::SendMouse(controlWindow_, WM_LBUTTONDOWN, at);
    driver::SendMouse(controlWindow_, WM_LBUTTONUP, at);
}

driver::LineSearch ViewerForm::Search(LONG from, driver::LineMatcher& matcher,
                                      driver::FindDirection direction) const {
    return driver::LineSearch(control_, from, matcher, direction);
}

// The control must exist, as its record is used unchecked; ShowMatch calls this only after reading
// a line from it.
ViewerForm::SpanPixels ViewerForm::Measure(const std::string& text, const driver::MatchSpan& span) const {
    namespace gdi = platform::gdi;
    const ControlRecord* record = DerefControlRecord(control_);
    const HDC dc = gdi::GetDC(controlWindow_);
    const HGDIOBJ previous =
        gdi::SelectObject(dc, record->Font != 0 ? record->Font : gdi::GetStockObject(SYSTEM_FONT));
    TEXTMETRIC metrics{};
    gdi::GetTextMetrics(dc, &metrics);
    // At least 1, because ShowMatch divides by it.
    const INT16 column = std::max<INT16>(metrics.tmAveCharWidth, 1);
    INT16 tabs[MAX_TAB_STOPS] = {};
    const INT16 tabCount = std::min(record->TabCount, MAX_TAB_STOPS);
    // The record's stops count average characters, while the text call takes pixels: a stop at 8
    // with a column of 7 lies at 56.
    for (INT16 k = 0; k < tabCount; ++k) tabs[k] = static_cast<INT16>(record->TabStops[k] * column);
    const auto width = [&](std::size_t bytes) {
        // The text calls take a 16-bit length, so a longer stretch is measured by its first 32767
        // bytes.
        const auto length = static_cast<INT16>(std::min<std::size_t>(bytes, INT16_MAX));
        const DWORD extent = tabCount == 0 ? gdi::GetTextExtent(dc, text.data(), length)
                                           : gdi::GetTabbedTextExtent(dc, text.data(), length, tabCount, tabs);
        return int{LOWORD(extent)};
    };
    // Both ends are measured from the text's start, not the match by itself, because a tab's width
    // depends on where it begins.
    const SpanPixels pixels{width(span.start), width(span.start + span.length), column};
    // The font selected before goes back in before the device context is released.
    gdi::SelectObject(dc, previous);
    gdi::ReleaseDC(controlWindow_, dc);
    return pixels;
}

void ViewerForm::ShowMatch(LONG line, driver::LineMatcher& matcher) {
    const driver::LineRead read = driver::LineText(control_, line);
    if (!read.text) return;
    const std::optional<driver::MatchSpan> span = matcher.Span(*read.text);
    if (!span) return;
    const SpanPixels pixels = Measure(*read.text, *span);
    RECT client;
    platform::user::GetClientRect(controlWindow_, &client);
    const int width = client.right - client.left;
    // The bar's position counts columns, so it is multiplied to compare with pixels. Without a bar
    // the view starts at 0.
    const int shown = HasHorizontalBar() ? platform::user::GetScrollPos(controlWindow_, SB_HORZ) * pixels.column : 0;
    if (pixels.start >= shown && pixels.end <= shown + width) return;
    // From the left edge when it fits there, else with the match's end a
    // few columns in from the right edge, or its start at the left.
    constexpr int MARGIN_COLUMNS = 4;
    int left = 0;
    // With a width of 400, columns of 8 and a match from 600 to 680, left is 680 - 400 + 32 = 312,
    // or column 39.
    if (pixels.end > width) left = pixels.end - width + MARGIN_COLUMNS * pixels.column;
    // A match wider than the view would lose its start: from 100 to 900 the line above gives 532,
    // which is cut back to 100.
    left = std::min(left, pixels.start);
    ShowHorizontalBar();
    if (!HasHorizontalBar()) return;
    INT16 minimum = 0;
    INT16 maximum = 0;
    platform::user::GetScrollRange(controlWindow_, SB_HORZ, &minimum, &maximum);
    // Dividing rounds down, so the match's start is not pushed past the left edge: 100 with
    // columns of 8 gives column 12, at pixel 96.
    const int columns = std::clamp(left / pixels.column, 0, std::max<int>(maximum, 0));
    platform::user::SendMessage(controlWindow_, WM_HSCROLL, SB_THUMBTRACK, MAKELONG(columns, 0));
}

void ViewerForm::SelectAll() {
    const LONG count = ListCount();
    // An empty list is skipped, as its last index would be -1.
    if (count > 0) klova_.Exports().SelectRange(controlWindow_, -1, 0, count - 1);
}

void ViewerForm::SelectLine(LONG line) {
    klova_.Exports().SelectRange(controlWindow_, -1, line, line);
}

std::optional<LONG> ViewerForm::LineAt(INT16 x, INT16 y) const {
    POINT at = OnScreen(x, y);
    platform::user::ScreenToClient(controlWindow_, &at);
    RECT client;
    platform::user::GetClientRect(controlWindow_, &client);
    const ControlRecord* record = DerefControlRecord(control_);
    if (record == nullptr || record->RowHeight <= 0) return std::nullopt;
    if (at.x < client.left || at.x >= client.right || at.y < client.top || at.y >= client.bottom) return std::nullopt;
    const LONG line = record->TopIndex + at.y / record->RowHeight;
    if (line >= record->ListCount) return std::nullopt;
    return line;
}

}  // namespace view
