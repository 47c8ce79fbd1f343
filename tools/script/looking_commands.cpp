// Looking at the result: record fields, lines, the selection, scroll bars,
// the window, events, error texts, the list file, screenshots and metrics.
// Nothing here sends the control a message.
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>

#include "driver/list_reading.h"
#include "platform/common/gdi/gdi.h"
#include "platform/common/user/user.h"
#include "script/commands.h"
#include "script/record_fields.h"
#include "script/script_output.h"
#include "store/control_record.h"
#include "store/line_store.h"

namespace script {
namespace {

namespace user = platform::user;
namespace gdi = platform::gdi;

// A copy, so that nothing holds the host's memory while answers are formed.
ControlRecord RecordCopy(const Session& session) {
    ControlRecord copy;
    // The record is copied byte by byte from the current control, so later changes to the control
    // do not show in the copy.
    std::memcpy(&copy, DerefControlRecord(session.Current()), sizeof copy);
    return copy;
}

// Without a word it answers every field in the order of RecordFieldNames, all from the same copy;
// with one it answers that field alone.
void Record(Session& session, const Arguments& arguments) {
    const ControlRecord record = RecordCopy(session);
    if (!arguments.Has(0)) {
        // The result is dereferenced unchecked, which relies on FormatRecordField knowing every
        // name that RecordFieldNames lists.
        for (const std::string& name : RecordFieldNames()) session.Answer(name, *FormatRecordField(record, name));
        return;
    }
    const std::string& name = arguments.Text(0, "field");
    arguments.End(1);
    std::optional<std::string> value = FormatRecordField(record, name);
    if (!value) throw ScriptError("no record field " + name);
    session.Answer(name, *value);
}

void Line(Session& session, const Arguments& arguments) {
    LONG index = arguments.Int32(0, "index");
    arguments.End(1);
    const driver::LineRead read = driver::LineText(session.Current(), index);
    // Tested before the missing text, so that a failure to read the list file is not reported as
    // an index outside the list.
    if (read.unreadable) throw ScriptError("cannot read line " + std::to_string(index) + " from the list file");
    if (!read.text) throw ScriptError("the list has no line " + std::to_string(index));
    session.Answer("line " + std::to_string(index), QuoteText(*read.text));
}

void Selected(Session& session, const Arguments& arguments) {
    arguments.End(0);
    session.Answer("selected", driver::FormatRanges(driver::SelectedRanges(session.Current())));
}

void ScrollBar(Session& session, const Arguments& arguments) {
    // The position in this list picks both the bar that is read and the word that heads the
    // answer.
    const bool vertical = arguments.Choice(0, "bar", {"vert", "horz"}) == 0;
    arguments.End(1);
    user::ScrollBarState bar = user::GetScrollBarState(session.Window(), vertical ? SB_VERT : SB_HORZ);
    std::ostringstream value;
    value << "range " << bar.minPos << ' ' << bar.maxPos << " pos " << bar.pos << " shown " << (bar.shown ? 1 : 0);
    session.Answer(vertical ? "vert" : "horz", value.str());
}

void Window(Session& session, const Arguments& arguments) {
    arguments.End(0);
    RECT outer, client;
    user::GetWindowRect(session.Window(), &outer);
    user::GetClientRect(session.Window(), &client);
    std::ostringstream value;
    // Rectangles hold edges, so sizes are differences: an outer rectangle from 10,10 to 210,172 is
    // shown as "10 10 200 162".
    value << outer.left << ' ' << outer.top << ' ' << outer.right - outer.left << ' ' << outer.bottom - outer.top
          << " client " << client.right - client.left << ' ' << client.bottom - client.top;
    session.Answer("window", value.str());
}

// The parameter names of a profile such as "left_twips As Single".
std::vector<std::string> ParameterNames(const std::string& profile) {
    // The profile is cut at its commas and the first word of each piece is kept: "left_twips As
    // Single, top_twips As Single" gives left_twips and top_twips.
    std::vector<std::string> names;
    std::istringstream parameters(profile);
    std::string parameter;
    while (std::getline(parameters, parameter, ',')) {
        std::istringstream words(parameter);
        std::string name;
        // Reading with >> skips the space after a comma, and a blank piece adds no name.
        if (words >> name) names.push_back(name);
    }
    return names;
}

// A parameter the host could not read (one not passed by address as a
// single) shows as "?".
std::string EventLine(const platform::host::ControlModel& model, const platform::host::RaisedEvent& event) {
    // The event's number is its index in the model's own event table; at() throws if the table has
    // no such entry.
    std::vector<std::string> names = ParameterNames(model.events.at(event.event).info.parameterProfile);
    std::string line = "event " + event.name;
    for (std::size_t i = 0; i < event.parameters.size(); ++i) {
        // An event may carry more parameters than its profile names; the third, if unnamed, is
        // shown as "parameter3".
        line += ' ' + (i < names.size() ? names[i] : "parameter" + std::to_string(i + 1)) + " = ";
        line += event.parameters[i].single ? ShortestFloat(*event.parameters[i].single) : "?";
    }
    return line;
}

void Events(Session& session, const Arguments& arguments) {
    arguments.End(0);
    const platform::host::ControlModel& model = session.Host().Models().at(0);
    std::vector<platform::host::RaisedEvent> raised = session.NewEvents(session.Current());
    // The event lines come first and the count closes them, so an empty list still gets the answer
    // 0.
    for (const platform::host::RaisedEvent& event : raised) session.Line(EventLine(model, event));
    session.Answer("events", std::to_string(raised.size()));
}

void Error(Session& session, const Arguments& arguments) {
    arguments.End(0);
    platform::host::ControlHost& host = session.Host();
    // Both must be empty for "none": a code without a message, or a message without a code, is
    // still shown.
    if (host.LastErrorCode() == 0 && host.LastErrorMessage().empty()) return session.Answer("error", "none");
    session.Answer("error", std::to_string(host.LastErrorCode()) + ' ' + QuoteText(host.LastErrorMessage()));
}

// The size once what the store buffers has been written out.
void File(Session& session, const Arguments& arguments) {
    arguments.End(0);
    const ControlRecord* record = DerefControlRecord(session.Current());
    // A control without a line store has no file to measure, so this is settled before the flush
    // and before the file name is read.
    if (!HasLineStore(*record)) return session.Answer("file", "none");
    // Lines still in the buffer are not yet part of the file's size, so the flush has to precede
    // the stat.
    FlushLineStore(*record);
    // The length is bounded by the field, so a name that fills it without a closing zero is not
    // read past its end.
    const std::string path(record->TempFileName, strnlen(record->TempFileName, sizeof record->TempFileName));
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) throw ScriptError("the list file " + path + " cannot be found");
    session.Answer("file", QuoteText(path) + " size " + std::to_string(status.st_size));
}

void Screenshot(Session& session, const Arguments& arguments) {
    const std::string& path = arguments.Text(0, "file");
    // The second word is optional and the control's own window is the default; Choice is asked
    // only when the word is there, since a missing word would be an error.
    const bool ofForm = arguments.Has(1) && arguments.Choice(1, "window", {"control", "form"}) == 1;
    arguments.End(2);
    session.NeedFiles("screenshot");
    // Told here in the script's one line, rather than by the platform's own
    // message and then the script's.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // With an error code passed in, is_directory answers false on failure instead of throwing, so
    // that case ends in the script's own message too. A bare file name such as "out.png" has no
    // parent path and skips the test.
    std::error_code error;
    if (!folder.empty() && !std::filesystem::is_directory(folder, error))
        throw ScriptError("cannot write " + path + ": there is no folder " + folder.string());
    if (!gdi::WriteWindowPng(ofForm ? session.Form() : session.Window(), path))
        throw ScriptError("cannot write " + path);
    session.Answer("screenshot", path);
}

// Measured on a context of the control's window, with its font or, while it
// has none, the system font.
void Metrics(Session& session, const Arguments& arguments) {
    arguments.End(0);
    const HWND window = session.Window();
    // Taken out of the record before any drawing call, so no pointer into the record is held
    // across them.
    const HFONT font = DerefControlRecord(session.Current())->Font;
    HDC context = gdi::GetDC(window);
    // The font selected before is kept so that it can be put back.
    HGDIOBJ previous = gdi::SelectObject(context, font != 0 ? font : gdi::GetStockObject(SYSTEM_FONT));
    TEXTMETRIC metrics{};
    gdi::GetTextMetrics(context, &metrics);
    // The old font goes back before the context is released, so the context does not keep the
    // control's font selected.
    gdi::SelectObject(context, previous);
    gdi::ReleaseDC(window, context);
    session.Answer("metrics", "tmHeight " + std::to_string(metrics.tmHeight) + " tmAveCharWidth " +
                                  std::to_string(metrics.tmAveCharWidth));
}

// Nothing here acts on a control, so none gives the fuzzer an action.
constexpr Command COMMANDS[] = {
    {"record", Record, NoActions},       {"line", Line, NoActions},     {"selected", Selected, NoActions},
    {"scrollbar", ScrollBar, NoActions}, {"window", Window, NoActions}, {"events", Events, NoActions},
    {"error", Error, NoActions},         {"file", File, NoActions},     {"screenshot", Screenshot, NoActions},
    {"metrics", Metrics, NoActions},
};

}  // namespace

// Commands are found by name, so the order of the rows above matters only to code that lists them.
std::span<const Command> LookingCommands() {
    return COMMANDS;
}

}  // namespace script
