// What a script run works on: the Klova form of the driver, the controls the
// script made on it by name, the current control, and where answers go.
#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "driver/klova_form.h"

namespace script {

// The form the controls go on, in screen pixels.
constexpr INT16 FORM_WIDTH = 640;
constexpr INT16 FORM_HEIGHT = 480;

// What a whole run may do, for a runner that must end soon whatever the
// script asks (the fuzzer's): fills stop when the run has appended this many
// lines, ticks when it has passed this many, and load and screenshot are
// script errors without files. Unlimited by default.
struct RunLimits {
    std::int64_t fillLines = INT64_MAX;
    std::int64_t ticks = INT64_MAX;
    bool files = true;
};

class Session {
public:
    // Throws std::runtime_error when the library cannot be loaded.
    Session(bool strict, std::ostream& out, const RunLimits& limits = {});

    driver::KlovaForm& Klova() { return klova_; }
    platform::host::ControlHost& Host() { return klova_.Host(); }
    const driver::KlovaExports& Exports() const { return klova_.Exports(); }
    HWND Form() const { return klova_.Form(); }

    // Writes "NAME = VALUE" as one line.
    void Answer(const std::string& name, const std::string& value);
    // Writes a line as it is.
    void Line(const std::string& line);

    void AddControl(const std::string& name, HCTL control);
    void RemoveControl(HCTL control);
    bool HasControl(const std::string& name) const;
    HCTL Control(const std::string& name) const;  // ScriptError for a name no control has
    std::string NameOf(HCTL control) const;
    std::vector<std::string> Names() const;

    // The events the control raised that no earlier call answered.
    std::vector<platform::host::RaisedEvent> NewEvents(HCTL control);

    // What is left of the run's limits; commands take from it what they use.
    RunLimits& Limits() { return limits_; }
    // A ScriptError naming the command when the run may use no files.
    void NeedFiles(const std::string& command) const;

    void MakeCurrent(HCTL control) { current_ = control; }
    // The current control and its window; ScriptError when there is none.
    HCTL Current() const;
    HWND Window();

private:
    struct NamedControl {
        std::string name;
        HCTL control;
    };

    driver::KlovaForm klova_;
    std::ostream& out_;
    RunLimits limits_;
    std::vector<NamedControl> controls_;
    HCTL current_ = 0;
    std::map<HCTL, std::size_t> eventsAnswered_;
};

}  // namespace script
