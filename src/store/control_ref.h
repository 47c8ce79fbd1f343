// A control as a handler holds it across calls that may move host memory:
// its window and the host's handle, never the record's address.
//
// The host may move every control record whenever the control calls it or
// is called back: a host string made, a message sent to a control (a paint
// among them), a window resized, a scroll bar shown or hidden, an event
// raised. A function that does any of these takes a ControlRef and no record;
// each use of the record through it dereferences the handle afresh. A function
// that does none of them takes the record itself and no handle, so it cannot
// call one that does.
#pragma once

#include "store/control_record.h"

namespace klova {

class ControlRef {
public:
    ControlRef(HWND window, HCTL control) : window_(window), control_(control) {}

    HWND Window() const { return window_; }
    HCTL Handle() const { return control_; }

    // The record where the host holds it now: to be used before the next
    // call that may move host memory, and not kept past it.
    ControlRecord& Record() const { return *DerefControlRecord(control_); }
    ControlRecord* operator->() const { return &Record(); }

private:
    HWND window_;
    HCTL control_;
};

}  // namespace klova
