// The reference platform with the Klova library loaded and one form on it,
// at the top left of the screen: where every program that drives Klova
// controls puts them. Only one runs at a time, as only one platform does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "driver/add_line_text.h"
#include "driver/klova_exports.h"
#include "platform/common/platform.h"

namespace driver {

using platform::host::ControlCreation;
using platform::host::StoredProperty;

// Where a control goes on the form, in the form's client pixels.
struct Placement {
    INT16 x = 0;
    INT16 y = 0;
    INT16 width = 0;
    INT16 height = 0;
};

class KlovaForm {
public:
    // Strict: memory really moves at every unlock. Throws std::runtime_error
    // when the library does not load.
    KlovaForm(bool strict, INT16 width, INT16 height);
    KlovaForm(const KlovaForm&) = delete;
    KlovaForm& operator=(const KlovaForm&) = delete;

    platform::Platform& Platform() { return platform_; }
    platform::host::ControlHost& Host() const { return host_; }
    HINSTANCE Library() const { return library_; }
    const KlovaExports& Exports() const { return exports_; }
    HWND Form() const { return form_; }
    HWND Window(HCTL control) const { return Host().ControlWindow(control); }

    // A Klova control made with the host in the mode given (which it stays
    // in), its stored properties restored as a form file's are. Throws
    // std::invalid_argument for a stored property the host refuses.
    ControlCreation Create(WORD mode, const std::string& name, const Placement& where,
                           const std::vector<StoredProperty>& stored = {});

    // ADDLINE with the text in the program's one line buffer. Throws
    // StopRequest instead when a stop signal came, so that a fill loop ends.
    INT16 AddLine(HWND window, std::string_view text);

private:
    platform::Platform platform_;
    platform::host::ControlHost& host_ = platform_.Host();
    HINSTANCE library_;
    KlovaExports exports_;
    HWND form_;
    AddLineText addLineText_;
};

}  // namespace driver
