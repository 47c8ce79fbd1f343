#include "viewer_form.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "host/library.h"
#include "host/messages.h"
#include "inspect/list_inspection.h"
#include "platform/kernel/kernel.h"
#include "platform/loader/loader.h"
#include "platform/user/user.h"
#include "selected_output.h"
#include "store/lines.h"
#include "view/list_options.h"

namespace view {
namespace {

using platform::host::PropertyValue;
using platform::host::StoredProperty;

// After a stall (a long batch of lines, a window being dragged) the clock
// moves on by no more than this, so that timers do not fire in a burst.
constexpr DWORD kLongestClockStep = 100;
constexpr LONG kTrue = -1;

std::vector<StoredProperty> StoredPropertiesOf(const ViewOptions& options) {
    std::vector<StoredProperty> stored = {
        {"MultiSelect", LONG{static_cast<int>(options.multiSelect)}},
        {"ListStyle", LONG{static_cast<int>(options.style)}},
        {"HScroll", options.hscroll ? kTrue : LONG{0}},
    };
    if (!options.tabs.empty()) stored.push_back({"Tabs", options.tabs});
    if (options.font) stored.push_back({"FontName", *options.font});
    if (options.fontPoints) stored.push_back({"FontSize", static_cast<LONG>(*options.fontPoints)});
    return stored;
}

LONG NumberOf(const platform::host::PropertyResult& result) {
    const LONG* number = std::get_if<LONG>(&result.value);
    return result.error == 0 && number != nullptr ? *number : 0;
}

}  // namespace

ViewerForm::ViewerForm(const ViewOptions& options, INT16 width, INT16 height) {
    const HINSTANCE library = platform_.LoadControlLibrary(KlovaModule());
    if (library == 0) throw std::runtime_error("the Klova library does not load");
    addLine_ = reinterpret_cast<INT16 (*)(HWND, SEGPTR)>(platform::loader::GetProcAddress(library, "ADDLINE"));
    if (addLine_ == nullptr) throw std::runtime_error("the Klova library has no ADDLINE");

    form_ = host_.CreateForm(0, 0, width, height);
    const platform::host::ControlCreation made =
        host_.CreateControl(form_, "KlovaBox", "", 0, 0, width, height, StoredPropertiesOf(options));
    if (made.control == 0)
        throw std::runtime_error("the control cannot be made: " + RefusalText(static_cast<INT16>(made.answer)));
    control_ = made.control;
    controlWindow_ = host_.ControlWindow(control_);
    if (options.freeTopIndex) platform::user::SendMessage(controlWindow_, LM_SETOPTIONS, LO_FREETOPINDEX, 0);
    platform::user::SetFocus(controlWindow_);

    lineBuffer_.resize(MAX_LINE_BYTES + 1);
    lineAddress_ = platform::kernel::MapLS(lineBuffer_.data(), static_cast<DWORD>(lineBuffer_.size()));
}

ViewerForm::~ViewerForm() {
    if (lineAddress_ != 0) platform::kernel::UnMapLS(lineAddress_);
}

INT16 ViewerForm::AddLine(std::string_view text) {
    const std::size_t length = std::min(text.size(), MAX_LINE_BYTES);
    std::memcpy(lineBuffer_.data(), text.data(), length);
    lineBuffer_[length] = '\0';
    return addLine_(controlWindow_, lineAddress_);
}

std::string ViewerForm::RefusalText(INT16 code) const {
    return host_.ErrorMessage(static_cast<WORD>(code)).value_or("error " + std::to_string(code));
}

void ViewerForm::PressButton(INT16 x, INT16 y) {
    platform::user::MouseButtonDown(x, y);
}

void ViewerForm::MovePointer(INT16 x, INT16 y) {
    platform::user::MouseMove(x, y);
}

void ViewerForm::ReleaseButton(INT16 x, INT16 y) {
    platform::user::MouseButtonUp(x, y);
    // A release away from the control never reaches it, and its drag timer
    // would run on; the host's capture would have brought it the release.
    RECT client;
    platform::user::GetClientRect(controlWindow_, &client);
    POINT at{x, y};
    platform::user::ScreenToClient(controlWindow_, &at);
    const bool inside = at.x >= client.left && at.x < client.right && at.y >= client.top && at.y < client.bottom;
    if (!inside) platform::user::SendMessage(controlWindow_, WM_CANCELMODE, 0, 0);
}

void ViewerForm::SetKeyHeld(INT16 virtualKey, bool down) {
    platform::user::SetKeyState(virtualKey, down);
}

void ViewerForm::PressKey(INT16 virtualKey) {
    const HWND focus = platform::user::GetFocus();
    if (focus != 0) platform::user::SendMessage(focus, WM_KEYDOWN, static_cast<WPARAM>(virtualKey), 1);
}

void ViewerForm::ScrollLines(int lines) {
    const WPARAM code = lines < 0 ? SB_LINEUP : SB_LINEDOWN;
    for (int i = 0; i < std::abs(lines); ++i) platform::user::SendMessage(controlWindow_, WM_VSCROLL, code, 0);
}

void ViewerForm::AdvanceClockTo(DWORD milliseconds) {
    if (!clockStarted_) {
        clockStarted_ = true;
        clockSeen_ = milliseconds;
        return;
    }
    if (milliseconds <= clockSeen_) return;
    platform::user::AdvanceClock(std::min(milliseconds - clockSeen_, kLongestClockStep));
    clockSeen_ = milliseconds;
}

void ViewerForm::Resize(INT16 width, INT16 height) {
    platform::user::MoveWindow(form_, 0, 0, width, height, 1);
    // The control takes the whole height; its next paint fits it to whole rows.
    platform::user::MoveWindow(controlWindow_, 0, 0, width, height, 1);
}

void ViewerForm::Paint() {
    platform::user::DispatchPaints();
}

void ViewerForm::ForgetEvents() {
    host_.ClearEvents();
}

const platform::gdi::Framebuffer& ViewerForm::Pixels() const {
    return *platform::user::GetWindowTarget(form_).framebuffer;
}

ListStatus ViewerForm::Status() {
    ListStatus status;
    status.listCount = NumberOf(host_.GetProperty(control_, "ListCount"));
    status.listIndex = NumberOf(host_.GetProperty(control_, "ListIndex"));
    status.topIndex = NumberOf(host_.GetProperty(control_, "TopIndex"));
    for (const inspect::LineRange& range : inspect::SelectedRanges(control_))
        status.selected += range.last - range.first + 1;
    return status;
}

bool ViewerForm::WriteSelected(std::FILE* out) {
    return WriteSelectedLines(control_, out);
}

}  // namespace view
