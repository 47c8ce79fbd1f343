// A Klova control driven through the reference host's property and method
// calls, with the host's default processing watched (its answers passed
// through) to see which property messages reached the control.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>

#include "host/messages.h"
#include "support/called_from.h"
#include "support/klova_control_fixture.h"

using platform::host::PropertyResult;
using platform::host::PropertyValue;

class HostProperties : public KlovaControlTest {
protected:
    // Klova leaves HM_CHECKPROPERTY, and most HM_SETPROPERTY and
    // HM_GETPROPERTY, to default processing: so they show here.
    bool Reached(UINT message, WPARAM property) const {
        return std::any_of(spy_.calls.begin(), spy_.calls.end(), [&](const DefaultProcSpy::Call& call) {
            return call.message == message && call.wParam == property;
        });
    }
    bool AnyPropertyMessage() const {
        return std::any_of(spy_.calls.begin(), spy_.calls.end(), [](const DefaultProcSpy::Call& call) {
            return call.message == HM_CHECKPROPERTY || call.message == HM_SETPROPERTY || call.message == HM_GETPROPERTY;
        });
    }

    void AddLines(HCTL control, std::initializer_list<const char*> lines,
                  test_support::Caller caller = test_support::Caller::current()) {
        const test_support::CalledFrom trace(caller, "AddLines");
        for (const char* line : lines) ASSERT_EQ(host_.InvokeMethod(control, METHOD_ADDITEM, line), 0) << line;
    }

    // The value of a read that must succeed.
    PropertyValue Read(HCTL control, const std::string& name, std::optional<WORD> element = std::nullopt,
                       test_support::Caller caller = test_support::Caller::current()) {
        const test_support::CalledFrom trace(caller, "Read");
        PropertyResult read = host_.GetProperty(control, name, element);
        EXPECT_EQ(read.error, 0) << name;
        return read.value;
    }

    DefaultProcSpy spy_{host_, DefaultProcSpy::Answers::Host};
};
