#include "demo_form.h"

#include <sys/stat.h>

#include <cstring>
#include <stdexcept>

#include "host/library.h"
#include "inspect/list_inspection.h"
#include "platform/gdi/gdi.h"
#include "platform/loader/loader.h"
#include "platform/user/user.h"
#include "store/control_record.h"

namespace demo {
namespace {

namespace user = platform::user;

constexpr std::size_t kLineBufferBytes = 32768;
// Row heights are whole pixels; the middle of row n lies half a row below its top.
constexpr INT16 kSystemRowHeight = 16;

}  // namespace

// The demo measures, so memory does not move on every unlock as it does in tests.
DemoForm::DemoForm(INT16 width, INT16 height) : platform_(false), host_(platform_.Host()) {
    library_ = platform_.LoadControlLibrary(KlovaModule());
    if (library_ == 0) throw std::runtime_error("the Klova library did not load");
    addLine_ = reinterpret_cast<AddLineExport>(platform::loader::GetProcAddress(library_, "ADDLINE"));
    form_ = host_.CreateForm(0, 0, width, height);
    lineBuffer_.resize(kLineBufferBytes);
    lineAddress_ = MapLS(lineBuffer_.data(), static_cast<DWORD>(lineBuffer_.size()));
}

HCTL DemoForm::Create(WORD mode, const std::string& name, RECT where, const std::vector<StoredProperty>& stored) {
    host_.SetMode(mode);
    platform::host::ControlCreation made = host_.CreateControl(form_, "KlovaBox", name, where.left, where.top,
                                                               static_cast<INT16>(where.right - where.left),
                                                               static_cast<INT16>(where.bottom - where.top), stored);
    if (made.control == 0) throw std::runtime_error("the control " + name + " was refused: " + std::to_string(made.answer));
    return made.control;
}

void DemoForm::AddLine(HCTL control, const std::string& text) {
    std::size_t length = text.size() < kLineBufferBytes - 1 ? text.size() : kLineBufferBytes - 1;
    std::memcpy(lineBuffer_.data(), text.data(), length);
    lineBuffer_[length] = '\0';
    addLine_(host_.ControlWindow(control), lineAddress_);
}

void DemoForm::SetProperty(HCTL control, const std::string& name, LONG value) {
    host_.SetProperty(control, name, std::nullopt, platform::host::PropertyValue(value));
}

void DemoForm::Key(HCTL control, INT16 virtualKey, bool ctrl, bool shift) {
    user::SetKeyState(VK_CONTROL, ctrl);
    user::SetKeyState(VK_SHIFT, shift);
    user::SendMessage(host_.ControlWindow(control), WM_KEYDOWN, static_cast<WPARAM>(virtualKey), 0);
    user::SetKeyState(VK_CONTROL, false);
    user::SetKeyState(VK_SHIFT, false);
}

void DemoForm::ClickRow(HCTL control, int row, bool shift) {
    HWND window = host_.ControlWindow(control);
    const ControlRecord* record = DerefControlRecord(control);
    INT16 rowHeight = record->RowHeight != 0 ? static_cast<INT16>(record->RowHeight) : kSystemRowHeight;
    INT16 top = record->ListStyle == 1 ? 1 : 0;
    POINT point{8, static_cast<INT16>(top + row * rowHeight + rowHeight / 2)};
    user::ClientToScreen(window, &point);
    user::SetKeyState(VK_SHIFT, shift);
    user::MouseButtonDown(point.x, point.y);
    user::MouseButtonUp(point.x, point.y);
    user::SetKeyState(VK_SHIFT, false);
}

void DemoForm::HScroll(HCTL control, WORD code) {
    user::SendMessage(host_.ControlWindow(control), WM_HSCROLL, code, 0);
}

void DemoForm::Paint(HCTL control) { user::SendMessage(host_.ControlWindow(control), WM_PAINT, 0, 0); }

bool DemoForm::Screenshot(const std::string& path) {
    user::DispatchPaints();
    return platform::gdi::WriteWindowPng(form_, path);
}

Snapshot DemoForm::Look(HCTL control) {
    Snapshot look;
    const ControlRecord* record = DerefControlRecord(control);
    look.selected = inspect::FormatRanges(inspect::SelectedRanges(control));  // writes out what the store buffers
    look.listCount = record->ListCount;
    look.topIndex = record->TopIndex;
    look.listIndex = record->ListIndex;
    struct stat file {};
    if (record->TempFileName[0] != '\0' && ::stat(record->TempFileName, &file) == 0) look.fileBytes = file.st_size;
    return look;
}

}  // namespace demo
