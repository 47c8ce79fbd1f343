/*
 * Drives one control as its host program would: the constructor loads the library, puts the
 * control on a form and paints it once. After that, lines go in through the ADDLINE export, keys
 * and clicks as user input, and properties and methods through the host. DestroyControl zeroes the
 * handles the other methods use, so it comes last.
 */
#include "klova_form.h"

#include <sys/stat.h>

#include <cstring>
#include <stdexcept>

#include "host/library.h"
#include "peers/sample_text.h"
#include "platform/loader/loader.h"
#include "platform/user/user.h"
#include "store/line_store.h"

namespace bench {
namespace {

namespace user = platform::user;

constexpr INT16 SYSTEM_ROW_HEIGHT = 16;
constexpr WORD METHOD_CLEAR = 10;

}  // namespace

// Strict mode off: memory moves only as the system would move it.
KlovaForm::KlovaForm(WORD multiSelect) : platform_(false) {
    auto& host = platform_.Host();
    const HINSTANCE library = platform_.LoadControlLibrary(KlovaModule());
    if (library == 0) throw std::runtime_error("the Klova library did not load");
    addLine_ = reinterpret_cast<AddLineExport>(platform::loader::GetProcAddress(library, "ADDLINE"));
    form_ = host.CreateForm(0, 0, 340, SYSTEM_ROW_HEIGHT * PAGE_ROWS + 40);
    const platform::host::ControlCreation made = host.CreateControl(
        form_, "KlovaBox", "Klova1", 0, 0, 320, SYSTEM_ROW_HEIGHT * PAGE_ROWS, {{"MultiSelect", LONG{multiSelect}}});
    if (made.control == 0) throw std::runtime_error("the control was refused");
    control_ = made.control;
    window_ = host.ControlWindow(control_);
    // One mapping serves every line, since each text is copied into line_ first. It comes after
    // the throws because the destructor, which undoes it, does not run when the constructor
    // throws.
    lineAddress_ = MapLS(line_, sizeof line_);
    Paint();
}

KlovaForm::~KlovaForm() {
    UnMapLS(lineAddress_);
}

LONG KlovaForm::AppendSampleLines(LONG first, LONG last) {
    SampleText text(first);
    LONG refused = 0;
    for (LONG line = first; line < last; ++line, text.Next()) {
        std::memcpy(line_, text.Text(), text.Length() + 1);
        refused += addLine_(window_, lineAddress_) != 0;
    }
    return refused;
}

// Counts on from the lines already there: from 1,000 to 5,000 it adds samples 1,000 to 4,999. A
// list already that long is left alone and gives true.
bool KlovaForm::FillTo(LONG lines) {
    return AppendSampleLines(Record().ListCount, lines) == 0;
}

void KlovaForm::SetProperty(const char* name, LONG value) {
    if (platform_.Host().SetProperty(control_, name, std::nullopt, platform::host::PropertyValue(value)) != 0) {
        throw std::runtime_error(std::string("the control refused ") + name);
    }
}

std::string KlovaForm::ListText() {
    const platform::host::PropertyResult read = platform_.Host().GetProperty(control_, "List", WORD{0});
    const auto* text = std::get_if<std::string>(&read.value);
    // A failed read and an empty line both come back as an empty string.
    return read.error == 0 && text != nullptr ? *text : std::string();
}

void KlovaForm::Paint() {
    user::SendMessage(window_, WM_PAINT, 0, 0);
}

void KlovaForm::KeyDown(INT16 virtualKey, bool ctrl) {
    // SendMessage returns once the key is handled, so Ctrl is down just for that time.
    user::SetKeyState(VK_CONTROL, ctrl);
    user::SendMessage(window_, WM_KEYDOWN, static_cast<WPARAM>(virtualKey), 0);
    user::SetKeyState(VK_CONTROL, false);
}

void KlovaForm::ClickRow(INT16 row) {
    const INT16 rowHeight = static_cast<INT16>(Record().RowHeight);
    // Aims at the row's middle: row 2 of height 16 gives y = 2 * 16 + 8 = 40, counted from the
    // window's top.
    POINT point{8, static_cast<INT16>(row * rowHeight + rowHeight / 2)};
    user::ClientToScreen(window_, &point);
    user::MouseButtonDown(point.x, point.y);
    user::MouseButtonUp(point.x, point.y);
}

void KlovaForm::Clear() {
    platform_.Host().InvokeMethod(control_, METHOD_CLEAR);
}

void KlovaForm::DestroyControl() {
    platform_.Host().DestroyControl(control_);
    control_ = 0;
    window_ = 0;
}

const ControlRecord& KlovaForm::Record() const {
    return *DerefControlRecord(control_);
}

std::int64_t KlovaForm::ListFileBytes() {
    // Flushes before asking for the size; -1 means stat failed.
    FlushLineStore(Record());
    struct stat file {};
    return ::stat(Record().TempFileName, &file) == 0 ? file.st_size : -1;
}

}  // namespace bench
