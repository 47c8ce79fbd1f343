/*
 * Two maps carry the work: AddControl fills one from control to record block and one from window
 * to control, and the host services look things up in them. Record gives a block's present
 * address, while HostDerefControl may move the block first.
 */
#include "support/host_double.h"

#include "platform/common/kernel/kernel.h"

namespace kernel = platform::kernel;

HostDouble::HostDouble() : HostServicesWrapper(silent_), previous_(InstallHostServices(this)) {}

// The blocks go back before the earlier host is installed again.
HostDouble::~HostDouble() {
    for (const auto& [control, record] : records_) {
        kernel::GlobalFree(record);
    }
    InstallHostServices(previous_);
}

HCTL HostDouble::AddControl(HWND window) {
    HGLOBAL record = kernel::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(ControlRecord));
    const auto number = static_cast<WORD>(records_.size() + 1);
    // The first control gets 0x40010001, number 1 low and 0x4001 high; 0 stays free to mean no
    // control.
    const HCTL control = MAKELONG(number, static_cast<WORD>(0x4000 + number));
    records_[control] = record;
    controls_[window] = control;
    return control;
}

std::vector<HCTL> HostDouble::Controls() const {
    std::vector<HCTL> controls;
    for (const auto& [control, record] : records_) {
        controls.push_back(control);
    }
    return controls;
}

ControlRecord* HostDouble::Record(HCTL control) const {
    return static_cast<ControlRecord*>(
        kernel::MapSL(kernel::GlobalSegPtr(records_.at(control)), sizeof(ControlRecord)));
}

SEGPTR HostDouble::HostDerefControl(HCTL control) {
    auto found = records_.find(control);
    // An unknown control answers 0 here, but makes Record throw.
    if (found == records_.end()) {
        return 0;
    }
    if (moveRecords) {
        kernel::GlobalMove(found->second);
    }
    return kernel::GlobalSegPtr(found->second);
}

HCTL HostDouble::HostControlFromWindow(HWND window) {
    auto found = controls_.find(window);
    return found != controls_.end() ? found->second : 0;
}

WORD HostDouble::HostSetErrorMessage(WORD code, LPCSTR text) {
    errors.emplace_back(code, text);
    return code;
}
