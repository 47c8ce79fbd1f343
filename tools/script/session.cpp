/*
 * Holds the state of a script run: the form, the named controls in the order they were added, the
 * current control, and how many events of a control were already answered. A current control of 0
 * means none. Window goes through Current, so commands that ask for the window get a ScriptError
 * when no control is current.
 */
#include "script/session.h"

#include <algorithm>

#include "script/script_words.h"

namespace script {

Session::Session(bool strict, std::ostream& out, const RunLimits& limits)
    : klova_(strict, FORM_WIDTH, FORM_HEIGHT), out_(out), limits_(limits) {}

void Session::NeedFiles(const std::string& command) const {
    if (!limits_.files) throw ScriptError(command + " is not allowed in this run: it takes no files");
}

void Session::Answer(const std::string& name, const std::string& value) {
    out_ << name << " = " << value << '\n';
}

void Session::Line(const std::string& line) {
    out_ << line << '\n';
}

// The name is not checked here; with a duplicate, Control finds the one added first.
void Session::AddControl(const std::string& name, HCTL control) {
    controls_.push_back(NamedControl{name, control});
}

void Session::RemoveControl(HCTL control) {
    std::erase_if(controls_, [&](const NamedControl& named) { return named.control == control; });
    // Without this, later commands would still be sent to the removed control.
    if (current_ == control) current_ = 0;
}

bool Session::HasControl(const std::string& name) const {
    return std::any_of(controls_.begin(), controls_.end(), [&](const NamedControl& c) { return c.name == name; });
}

HCTL Session::Control(const std::string& name) const {
    for (const NamedControl& named : controls_)
        if (named.name == name) return named.control;
    throw ScriptError("no control " + name);
}

std::string Session::NameOf(HCTL control) const {
    for (const NamedControl& named : controls_)
        if (named.control == control) return named.name;
    return "";
}

std::vector<std::string> Session::Names() const {
    std::vector<std::string> names;
    for (const NamedControl& named : controls_) names.push_back(named.name);
    return names;
}

std::vector<platform::host::RaisedEvent> Session::NewEvents(HCTL control) {
    std::vector<platform::host::RaisedEvent> raised;
    std::size_t seen = 0;
    // A control asked about for the first time starts with a count of 0; the reference lets the
    // new total be stored below.
    std::size_t& answered = eventsAnswered_[control];
    // The event log is read from its start on each call, and seen counts only this control's
    // events: with answered at 2 and five events in the log, the last three are returned.
    for (const platform::host::RaisedEvent& event : Host().FiredEvents())
        if (event.control == control && seen++ >= answered) raised.push_back(event);
    answered = seen;
    return raised;
}

HCTL Session::Current() const {
    if (current_ == 0) throw ScriptError("no current control");
    return current_;
}

HWND Session::Window() {
    return Host().ControlWindow(Current());
}

}  // namespace script
