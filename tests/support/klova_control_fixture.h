// The driver's Klova form in strict mode to put controls on; messages go
// straight to the control procedure, and the host's default processing is
// watched.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/klova_form.h"
#include "host/control_procedure.h"
#include "store/control_record.h"
#include "support/called_from.h"
#include "support/far_value.h"

// Stands in front of the reference host and counts the calls of its default
// processing, which answers DEFAULT_ANSWER so that a result shows where it
// came from, or the host's own answer when asked to pass answers through.
class DefaultProcSpy final : public HostServicesWrapper {
public:
    static constexpr LONG DEFAULT_ANSWER = 0x5EED;
    enum class Answers { Marked, Host };
    struct Call {
        HCTL control;
        HWND window;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    explicit DefaultProcSpy(HostServices& inner, Answers answers = Answers::Marked)
        : HostServicesWrapper(inner), answers_(answers), previous_(InstallHostServices(this)) {}
    ~DefaultProcSpy() override { InstallHostServices(previous_); }

    std::vector<Call> calls;

    LONG HostDefaultProc(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
        calls.push_back({control, window, message, wParam, lParam});
        LONG answer = Target().HostDefaultProc(control, window, message, wParam, lParam);
        return answers_ == Answers::Host ? answer : DEFAULT_ANSWER;
    }

private:
    Answers answers_;
    HostServices* previous_;
};

class KlovaControlTest : public testing::Test {
protected:
    HCTL Create(WORD mode, INT16 width = 200, INT16 height = 162,
                test_support::Caller caller = test_support::Caller::current()) {
        const test_support::CalledFrom trace(caller, "Create");
        platform::host::ControlCreation made = klova_.Create(mode, "", {10, 10, width, height});
        EXPECT_EQ(made.answer, 0);
        return made.control;
    }
    HCTL CreateRun(test_support::Caller caller = test_support::Caller::current()) {
        return Create(MODE_RUN, 200, 162, caller);
    }

    // Valid until the next call that may move host memory.
    ControlRecord& Record(HCTL control) { return *DerefControlRecord(control); }
    HWND Window(HCTL control) { return host_.ControlWindow(control); }
    LONG Send(HCTL control, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return KLOVACTLPROC(control, Window(control), message, wParam, lParam);
    }

    driver::KlovaForm klova_{true, 480, 360};
    platform::Platform& platform_ = klova_.Platform();
    platform::host::ControlHost& host_ = klova_.Host();
    const HWND form_ = klova_.Form();
};
