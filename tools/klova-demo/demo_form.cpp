/*
 * Acts on the controls of one form as a user and a program would. The actions turn a control's
 * handle into its window and send it messages or driver input, or set a property by name through
 * the host. Look and Screenshot then read the outcome back, from the control's record and list
 * file and from the form's window. The methods expect a handle from Create, which throws on a
 * refusal instead of answering 0.
 */
#include "demo_form.h"

#include <stdexcept>
#include <string_view>

#include "driver/input.h"
#include "driver/list_file_folder.h"
#include "driver/list_reading.h"
#include "platform/common/gdi/gdi.h"
#include "platform/common/user/user.h"
#include "store/control_record.h"

namespace demo {
namespace {

namespace user = platform::user;

}  // namespace

// The demo measures, so memory does not move on every unlock as it does in tests.
DemoForm::DemoForm(INT16 width, INT16 height) : klova_(false, width, height) {}

HCTL DemoForm::Create(WORD mode, const std::string& name, RECT where, const std::vector<StoredProperty>& stored) {
    // The rectangle gives edges, while a position and a size are wanted here: {10, 10, 310, 332}
    // becomes 300 by 322 at 10, 10.
    const driver::ControlCreation made =
        klova_.Create(mode, name,
                      {where.left, where.top, static_cast<INT16>(where.right - where.left),
                       static_cast<INT16>(where.bottom - where.top)},
                      stored);
    if (made.control == 0)
        throw std::runtime_error("the control " + name + " was refused: " + std::to_string(made.answer) + " " +
                                 driver::CreationRefusalText(made.answer, RefusalText(static_cast<INT16>(made.answer))));
    return made.control;
}

INT16 DemoForm::AddLine(HCTL control, std::string_view text) {
    return klova_.AddLine(klova_.Window(control), text);
}

std::string DemoForm::RefusalText(INT16 code) const {
    // A code the host has no text for still gives a reason to print, with the bare number.
    return klova_.Host().ErrorMessage(static_cast<WORD>(code)).value_or("error " + std::to_string(code));
}

void DemoForm::SetProperty(HCTL control, const std::string& name, LONG value) {
    klova_.Host().SetProperty(control, name, std::nullopt, platform::host::PropertyValue(value));
}

void DemoForm::Key(HCTL control, INT16 virtualKey, bool ctrl, bool shift) {
    driver::PressKey(klova_.Window(control), static_cast<WPARAM>(virtualKey), {.shift = shift, .ctrl = ctrl});
}

void DemoForm::ClickRow(HCTL control, int row, bool shift) {
    driver::ClickAt(klova_.Window(control), driver::RowMiddle(*DerefControlRecord(control), row), {.shift = shift});
}

void DemoForm::HScroll(HCTL control, WORD code) {
    user::SendMessage(klova_.Window(control), WM_HSCROLL, code, 0);
}

void DemoForm::Paint(HCTL control) {
    // Sent rather than posted, so the painting is done when the call returns and falls within the
    // time of a step that calls it.
    user::SendMessage(klova_.Window(control), WM_PAINT, 0, 0);
}

bool DemoForm::Screenshot(const std::string& path) {
    // Paints still waiting are carried out first, or the picture would show the form as it was
    // before them.
    user::DispatchPaints();
    return platform::gdi::WriteWindowPng(klova_.Form(), path);
}

Snapshot DemoForm::Look(HCTL control) {
    Snapshot look;
    look.selected = driver::FormatRanges(driver::SelectedRanges(control));
    const ControlRecord* record = DerefControlRecord(control);
    look.listCount = record->ListCount;
    look.topIndex = record->TopIndex;
    look.listIndex = record->ListIndex;
    // When no size can be had, the list file counts as 0 bytes.
    look.fileBytes = driver::ListFileBytes(control).value_or(0);
    return look;
}

}  // namespace demo
