// A host for tests of the control: it hands out records as movable global
// blocks, moved at every dereference so that a record address kept too long
// is caught, maps windows to controls and keeps the error texts it is given.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/vbapi.h"
#include "store/control_record.h"
#include "support/silent_host.h"

class HostDouble final : public HostServicesWrapper {
public:
    HostDouble();  // installs itself
    ~HostDouble() override;
    HostDouble(const HostDouble&) = delete;
    HostDouble& operator=(const HostDouble&) = delete;

    // A new control with a zeroed record, found from its window.
    HCTL AddControl(HWND window);
    std::vector<HCTL> Controls() const;
    // The record where it is now, without moving it; valid until the next call into the host.
    ControlRecord* Record(HCTL control) const;

    // The texts given with HostSetErrorMessage, in order.
    std::vector<std::pair<WORD, std::string>> errors;
    WORD mode = MODE_RUN;
    // Whether a record moves at every dereference (off where only speed is measured).
    bool moveRecords = true;

    SEGPTR HostDerefControl(HCTL control) override;
    WORD HostGetMode() override { return mode; }
    HCTL HostControlFromWindow(HWND window) override;
    LONG HostXPixelsToTwips(INT16 pixels) override { return pixels * 15; }
    LONG HostYTwipsToPixels(LONG twips) override { return twips / 15; }
    WORD HostSetErrorMessage(WORD code, LPCSTR text) override;

private:
    SilentHost silent_;
    HostServices* previous_;
    std::map<HCTL, HGLOBAL> records_;
    std::map<HWND, HCTL> controls_;
};
