/*
 * Drives one control through the form's host, list export and input helpers, so that benchmarks
 * can work it from outside. The constructor creates the control and keeps its handle, its window
 * and the number of List, which later calls reuse. Refused creation, unknown property names and
 * refused property values throw, while refused lines are counted and a failed text read yields an
 * empty string.
 */
#include "run_mode_control.h"

#include <stdexcept>
#include <string_view>

#include "driver/input.h"
#include "driver/list_reading.h"
#include "host/messages.h"
#include "peers/sample_text.h"
#include "platform/common/user/user.h"

namespace bench {
namespace {

constexpr INT16 SYSTEM_ROW_HEIGHT = 16;

}  // namespace

// Strict mode off: memory moves only as the system would move it.
RunModeControl::RunModeControl(WORD multiSelect) : klova_(false, 340, SYSTEM_ROW_HEIGHT * PAGE_ROWS + 40) {
    const driver::ControlCreation made = klova_.Create(MODE_RUN, "Klova1", {0, 0, 320, SYSTEM_ROW_HEIGHT * PAGE_ROWS},
                                                       {{"MultiSelect", LONG{multiSelect}}});
    if (made.control == 0) throw std::runtime_error("the control was refused");
    control_ = made.control;
    window_ = klova_.Window(control_);
    // Needs control_ set first, as the look-up goes through it. Kept so that ListText doesn't
    // repeat it on each read.
    list_ = Property("List");
    Paint();
}

LONG RunModeControl::AppendSampleLines(LONG first, LONG last) {
    SampleText text(first);
    LONG refused = 0;
    for (LONG line = first; line < last; ++line, text.Next()) {
        // A refusal doesn't end the loop, so the result counts every refused line in the range.
        refused += klova_.AddLine(window_, std::string_view(text.Text(), text.Length())) != 0;
    }
    return refused;
}

bool RunModeControl::FillTo(LONG lines) {
    // With 1,000 lines held and 10,000 wanted, this appends 1000 to 9999. A list already long
    // enough is left as it is and gives true.
    return AppendSampleLines(Record().ListCount, lines) == 0;
}

WORD RunModeControl::Property(const char* name) const {
    const std::optional<WORD> number = klova_.Host().PropertyNumber(control_, name);
    if (!number) throw std::runtime_error(std::string("the control has no property ") + name);
    return *number;
}

void RunModeControl::SetProperty(WORD property, LONG value) {
    if (klova_.Host().SetProperty(control_, property, std::nullopt, platform::host::PropertyValue(value)) != 0) {
        throw std::runtime_error("the control refused property " + std::to_string(property));
    }
}

std::string RunModeControl::ListText() {
    platform::host::PropertyResult read = klova_.Host().GetProperty(control_, list_, WORD{0});
    auto* text = std::get_if<std::string>(&read.value);
    // An empty result can mean an empty line or a failed read.
    return read.error == 0 && text != nullptr ? std::move(*text) : std::string();
}

void RunModeControl::Paint() {
    platform::user::SendMessage(window_, WM_PAINT, 0, 0);
}

void RunModeControl::KeyDown(INT16 virtualKey, bool ctrl) {
    driver::PressKey(window_, static_cast<WPARAM>(virtualKey), {.ctrl = ctrl});
}

void RunModeControl::ClickRow(INT16 row) {
    driver::ClickAt(window_, driver::RowMiddle(Record(), row));
}

void RunModeControl::Clear() {
    klova_.Host().InvokeMethod(control_, static_cast<WORD>(METHOD_CLEAR));
}

void RunModeControl::DestroyControl() {
    klova_.Host().DestroyControl(control_);
    control_ = 0;
    window_ = 0;
}

const ControlRecord& RunModeControl::Record() const {
    return *DerefControlRecord(control_);
}

std::int64_t RunModeControl::ListFileBytes() {
    // -1 stands for no size available.
    return driver::ListFileBytes(control_).value_or(-1);
}

}  // namespace bench
