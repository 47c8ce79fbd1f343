/*
 * Turns a control handle into a record pointer, nullptr when the host answers address 0.
 */
#include "store/control_record.h"

ControlRecord* DerefControlRecord(HCTL control) {
    SEGPTR address = HostDerefControl(control);
    if (address == 0) {
        return nullptr;
    }
    return static_cast<ControlRecord*>(MapSL(address, sizeof(ControlRecord)));
}
