// The demo's form: the driver's Klova form, and what a user and a Basic
// program do to its controls, all through messages and the host.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "driver/klova_form.h"

namespace demo {

using platform::host::StoredProperty;

// What a step leaves behind, for the table.
struct Snapshot {
    LONG listCount = 0;
    LONG topIndex = 0;
    LONG listIndex = 0;
    std::string selected;
    long long fileBytes = 0;
};

class DemoForm {
public:
    DemoForm(INT16 width, INT16 height);

    HCTL Create(WORD mode, const std::string& name, RECT where, const std::vector<StoredProperty>& stored);
    // The control's answer: 0, or the code of its refusal.
    INT16 AddLine(HCTL control, std::string_view text);
    // The host's text for a refusal's code.
    std::string RefusalText(INT16 code) const;
    void SetProperty(HCTL control, const std::string& name, LONG value);

    // A key pressed with Ctrl and Shift held as asked.
    void Key(HCTL control, INT16 virtualKey, bool ctrl = false, bool shift = false);
    // A click in the middle of a visible row.
    void ClickRow(HCTL control, int row, bool shift = false);
    void HScroll(HCTL control, WORD code);
    void Paint(HCTL control);

    bool Screenshot(const std::string& path);
    Snapshot Look(HCTL control);

private:
    driver::KlovaForm klova_;
};

}  // namespace demo
