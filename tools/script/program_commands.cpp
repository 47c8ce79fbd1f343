// What a Basic program does with a control: the exported functions, filling
// it with lines, and its messages.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "common/input_lines.h"
#include "common/line_intake.h"
#include "driver/far_bytes.h"
#include "driver/stop_signals.h"
#include "host/messages.h"
#include "platform/common/user/user.h"
#include "script/commands.h"
#include "script/names.h"
#include "script/property_arguments.h"
#include "script/script_output.h"
#include "store/control_record.h"
#include "store/lines.h"

namespace script {
namespace {

using driver::FarBytes;

// The buffer GETKLOVAVERSION gets when the script gives none: ten "x", a zero.
const std::string VERSION_BUFFER(10, 'x');
constexpr std::size_t VERSION_BYTES = 5;

// All words are read and counted before the host is called, so a malformed line changes no
// property.
void Set(Session& session, const Arguments& arguments) {
    PropertyName property = ParsePropertyName(arguments.At(0, "property"));
    const Word& value = arguments.At(1, "value");
    arguments.End(2);
    // The quoting is passed along with the text, so that quoted digits can be told from a number.
    WORD result = session.Host().SetProperty(session.Current(), property.name, property.element,
                                             ParsePropertyValue(value.text, value.quoted));
    session.Answer("set " + property.name, std::to_string(result));
}

void Get(Session& session, const Arguments& arguments) {
    PropertyName property = ParsePropertyName(arguments.At(0, "property"));
    arguments.End(1);
    platform::host::PropertyResult read =
        session.Host().GetProperty(session.Current(), property.name, property.element);
    // A nonzero error takes the place of the value, which is formatted only after a successful
    // read.
    session.Answer(property.name,
                   read.error != 0 ? "error " + std::to_string(read.error) : FormatPropertyValue(read.value));
}

// The shared path of AddItem, RemoveItem, Refresh and Clear: it runs the method on the current
// control and answers its result. Without a text the host gets an empty optional, which differs
// from an empty string.
void Method(Session& session, const char* name, WORD method, const std::optional<std::string>& text = std::nullopt) {
    session.Answer(name, std::to_string(session.Host().InvokeMethod(session.Current(), method, text)));
}

void AddItem(Session& session, const Arguments& arguments) {
    const std::string& text = arguments.Text(0, "text");
    arguments.End(1);
    Method(session, "AddItem", METHOD_ADDITEM, text);
}

// The host hands a method only a text argument; RemoveItem changes nothing
// whatever its index, so the index is checked and not passed.
void RemoveItem(Session& session, const Arguments& arguments) {
    // Called only for its check: a missing index, or one that does not fit 32 bits, stops the
    // script here.
    arguments.Int32(0, "index");
    arguments.End(1);
    Method(session, "RemoveItem", METHOD_REMOVEITEM);
}

void Refresh(Session& session, const Arguments& arguments) {
    arguments.End(0);
    Method(session, "Refresh", METHOD_REFRESH);
}

void Clear(Session& session, const Arguments& arguments) {
    arguments.End(0);
    Method(session, "Clear", METHOD_CLEAR);
}

void CallAddLine(Session& session, const Arguments& arguments) {
    // Word 0 is the function's name, so its own arguments start at 1, here and in the other Call
    // functions. The text is a named local so that its address outlasts the call below.
    FarBytes text(arguments.Text(1, "text"));
    arguments.End(2);
    INT16 result = session.Exports().AddLine(session.Window(), text.Address());
    session.Answer("ADDLINE", std::to_string(result));
}

// The colour parts are read as signed 16-bit numbers and are not limited to 0 to 255 here, so a
// script can pass values outside that range to the function.
void CallAdjustColor(Session& session, const Arguments& arguments) {
    INT16 which = arguments.Int16(1, "which");
    INT16 red = arguments.Int16(2, "red");
    INT16 green = arguments.Int16(3, "green");
    INT16 blue = arguments.Int16(4, "blue");
    arguments.End(5);
    INT16 result = session.Exports().AdjustColor(session.Window(), which, red, green, blue);
    session.Answer("ADJUSTCOLOR", std::to_string(result));
}

// The flag is 16 bits wide but the two line numbers are 32, as the exported function takes them.
void CallSelectRange(Session& session, const Arguments& arguments) {
    INT16 select = arguments.Int16(1, "select");
    LONG first = arguments.Int32(2, "first");
    LONG last = arguments.Int32(3, "last");
    arguments.End(4);
    INT16 result = session.Exports().SelectRange(session.Window(), select, first, last);
    session.Answer("SELECTRANGE", std::to_string(result));
}

// The function writes five bytes and no terminator, so a buffer shorter than
// that would be overrun: the script is refused such a buffer.
void CallGetVersion(Session& session, const Arguments& arguments) {
    // Both sides are existing strings, so the reference binds to one of them without a copy.
    const std::string& start = arguments.Has(1) ? arguments.Text(1, "text") : VERSION_BUFFER;
    arguments.End(2);
    if (start.size() < VERSION_BYTES)
        throw ScriptError("the GETKLOVAVERSION buffer needs at least " + std::to_string(VERSION_BYTES) + " characters");
    FarBytes buffer(start);
    INT16 result = session.Exports().GetVersion(buffer.Address());
    // The bytes are read up to the first zero, so what the function left untouched shows as well:
    // the default buffer gives the five bytes written and then five "x".
    session.Answer("GETKLOVAVERSION", std::to_string(result) + " buffer = " + QuoteText(buffer.Bytes().data()));
}

void Call(Session& session, const Arguments& arguments) {
    // The case numbers are positions in this list, so the two must be changed together. Choice
    // refuses any other word, which leaves the default for GETKLOVAVERSION alone.
    switch (arguments.Choice(0, "function", {"ADDLINE", "ADJUSTCOLOR", "SELECTRANGE", "GETKLOVAVERSION"})) {
        case 0:
            return CallAddLine(session, arguments);
        case 1:
            return CallAdjustColor(session, arguments);
        case 2:
            return CallSelectRange(session, arguments);
        default:
            return CallGetVersion(session, arguments);
    }
}

// Appends lines through ADDLINE while they are accepted; answers how many were.
template <typename NextLine>
long AppendLines(Session& session, long count, NextLine nextLine) {
    // Ends at the count, when nextLine has no more to give, or at the first nonzero result of
    // ADDLINE. The refused line is not counted.
    const HWND window = session.Window();
    std::string text;
    long accepted = 0;
    while (accepted < count && nextLine(text)) {
        // Asked before every line, so a long fill can be stopped midway.
        driver::StopIfAsked();
        FarBytes far(text);
        if (session.Exports().AddLine(window, far.Address()) != 0) break;
        ++accepted;
    }
    return accepted;
}

// Replaces every %d, not just the first: "item %d of %d" with index 7 gives "item 7 of 7". Other
// percent signs are copied as they are.
std::string FromTemplate(const std::string& pattern, LONG index) {
    std::string out;
    const std::string number = std::to_string(index);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // On the last character compare sees only one character, so a closing "%" does not match
        // and nothing past the end is read.
        if (pattern.compare(i, 2, "%d") == 0) {
            out += number;
            // Steps over the "d"; the loop itself steps over the "%".
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

void Fill(Session& session, const Arguments& arguments) {
    // A reference, so the subtraction below lowers the session's own allowance and later fills
    // share what remains.
    std::int64_t& left = session.Limits().fillLines;
    // A count above the allowance is cut down without an error: with 1000 left, a fill of 1500
    // tries 1000 lines.
    long count = static_cast<long>(std::min(arguments.Number(0, "count", 0, INT32_MAX), left));
    const std::string pattern = arguments.Has(1) ? arguments.Text(1, "template") : "line %d";
    arguments.End(2);
    HCTL control = session.Current();
    long accepted = AppendLines(session, count, [&](std::string& text) {
        text = FromTemplate(pattern, DerefControlRecord(control)->ListCount);
        return true;
    });
    // Only accepted lines are charged: if 400 of 1000 go in, 600 remain.
    left -= accepted;
    session.Answer("fill", std::to_string(accepted));
}

// Appends FILE's lines by the tools' policy for lines the control cannot
// hold: the answer counts those not loaded and says why.
void Load(Session& session, const Arguments& arguments) {
    const std::string& path = arguments.Text(0, "file");
    arguments.End(1);
    // Comes after the words are checked and before the file is opened, so a session that may not
    // use files never touches the path.
    session.NeedFiles("load");
    std::string error;
    std::optional<common::InputLines> input = common::InputLines::Open({path}, MAX_LINE_BYTES, error);
    if (!input) throw ScriptError(error);
    input->WaitForInput();
    const HWND window = session.Window();
    // The intake gets two functions: one hands a line to ADDLINE and returns its code, the other
    // turns such a code into words. Both refer to locals of this function, so the intake must not
    // outlive it.
    common::LineIntake intake(
        [&](std::string_view line) {
            FarBytes far{std::string(line)};
            return session.Exports().AddLine(window, far.Address());
        },
        [&](INT16 code) {
            // A code for which the host has no message is shown as its number.
            return session.Host().ErrorMessage(static_cast<WORD>(code)).value_or(std::to_string(code));
        });
    // Only End leaves the loop. A result that is neither End nor Line goes round again, which also
    // gives a stop request its chance while there is no line to take.
    for (;;) {
        driver::StopIfAsked();
        const common::InputLines::Result got = input->Next();
        if (got == common::InputLines::Result::End) break;
        if (got == common::InputLines::Result::Line) intake.Take(input->line());
    }
    // A read error does not undo the lines already added; it is passed to the intake before the
    // notice is asked for, so that the notice can mention it.
    if (!input->error().empty()) intake.ReadFailed(input->error());
    const std::string notice = intake.Notice();
    session.Answer("load", std::to_string(intake.Added()) + (notice.empty() ? "" : ", " + notice));
}

// A quoted LPARAM is handed over as the far address of the text.
void Send(Session& session, const Arguments& arguments) {
    UINT message = MessageArgument(arguments, 0);
    WPARAM wParam = arguments.Word16(1, "wParam");
    LRESULT result;
    // Quoting, not content, picks the branch: "5" in quotes is sent as the address of a text, a
    // bare 5 as the number.
    if (arguments.Has(2) && arguments.At(2, "lParam").quoted) {
        // Lives until the end of this block, so the address holds while the message is handled.
        FarBytes text(arguments.Text(2, "lParam"));
        arguments.End(3);
        result = platform::user::SendMessage(session.Window(), message, wParam, text.lParam());
    } else {
        // An omitted lParam is sent as 0. Long32 takes both signs, so -1 and 4294967295 give the
        // same bits.
        LPARAM lParam = arguments.Has(2) ? arguments.Long32(2, "lParam") : 0;
        arguments.End(3);
        result = platform::user::SendMessage(session.Window(), message, wParam, lParam);
    }
    // Echoes the word as the script wrote it, so a message given by name is answered by name and
    // one given by number by number.
    session.Answer("send " + arguments.Text(0, "message"), std::to_string(result));
}

// Every word is a stop, so there is no End check; without words the message goes out with a count
// of 0 and an empty array.
void TabStops(Session& session, const Arguments& arguments) {
    std::vector<INT16> stops;
    for (std::size_t i = 0; i < arguments.Count(); ++i) stops.push_back(arguments.Int16(i, "tab stop"));
    const auto* bytes = reinterpret_cast<const char*>(stops.data());
    // The stops are passed as raw 16-bit values one after another, so four stops take eight bytes,
    // while wParam below counts stops and not bytes.
    FarBytes array(std::vector<char>(bytes, bytes + stops.size() * sizeof(INT16)));
    LRESULT result = platform::user::SendMessage(session.Window(), LM_SETTABSTOPS, static_cast<WPARAM>(stops.size()),
                                                 array.lParam());
    session.Answer("LM_SETTABSTOPS", std::to_string(result));
}

// A MEASUREITEMSTRUCT: CtlType, CtlID, itemID, itemWidth, itemHeight, itemData.
constexpr std::size_t MEASURE_ITEM_BYTES = 14;
// Four 16-bit fields come before itemHeight, which puts it at byte 8; with itemHeight itself and
// the 32-bit itemData the whole comes to 14.
constexpr std::size_t ITEM_HEIGHT_OFFSET = 8;

void MeasureItem(Session& session, const Arguments& arguments) {
    arguments.End(0);
    // Starts filled with zeros, so a window that does not write the height is answered as 0.
    FarBytes item{std::vector<char>(MEASURE_ITEM_BYTES)};
    platform::user::SendMessage(session.Window(), HN_MEASUREITEM, 0, item.lParam());
    const auto* bytes = reinterpret_cast<const BYTE*>(item.Bytes().data());
    // Put together low byte first: the bytes 16 and 1 give 272. They are read as BYTE, because a
    // signed char above 127 would spoil the upper half.
    WORD height = static_cast<WORD>(bytes[ITEM_HEIGHT_OFFSET] | bytes[ITEM_HEIGHT_OFFSET + 1] << 8);
    session.Answer("itemHeight", std::to_string(height));
}

// set PROPERTY[(ELEMENT)] VALUE
void SeedSet(SeedActions& seed, const Arguments& arguments) {
    const auto [property, element] = SeedActions::PropertyAndElement(arguments.Text(0, "property"));
    const std::string& value = arguments.Text(1, "value");
    // Follows the same rule as Set: only an unquoted number becomes SetNumber, and quoted digits
    // go out as text.
    if (const auto number = ParseNumber(value); number && !arguments.At(1, "value").quoted) {
        seed.Out().Kind(driver::Action::SetNumber).Byte(seed.Current()).Byte(property).Byte(element);
        seed.Out().Long(static_cast<std::uint32_t>(*number));
    } else {
        seed.Out().Kind(driver::Action::SetText).Byte(seed.Current()).Byte(property).Byte(element).Text(value);
    }
}

void SeedGet(SeedActions& seed, const Arguments& arguments) {
    const auto [property, element] = SeedActions::PropertyAndElement(arguments.Text(0, "property"));
    seed.Out().Kind(driver::Action::Get).Byte(seed.Current()).Byte(property).Byte(element);
}

// The text is written even when it is empty, so every Method action has the same fields in the
// same order.
void SeedMethod(SeedActions& seed, WPARAM method, const std::string& text) {
    seed.Out().Kind(driver::Action::Method).Byte(seed.Current()).Small(method).Text(text);
}
void SeedAddItem(SeedActions& seed, const Arguments& arguments) {
    SeedMethod(seed, METHOD_ADDITEM, arguments.Text(0, "text"));
}
// The index in the script is dropped, as RemoveItem does not pass it to the host either.
void SeedRemoveItem(SeedActions& seed, const Arguments&) {
    SeedMethod(seed, METHOD_REMOVEITEM, "");
}
void SeedRefresh(SeedActions& seed, const Arguments&) {
    SeedMethod(seed, METHOD_REFRESH, "");
}
void SeedClear(SeedActions& seed, const Arguments&) {
    // Clear has an action kind of its own and so does not go through SeedMethod.
    seed.Out().Kind(driver::Action::Clear).Byte(seed.Current());
}

// call FUNCTION ARGUMENTS...
void SeedCall(SeedActions& seed, const Arguments& arguments) {
    const std::string& function = arguments.Text(0, "function");
    // A missing argument counts as 0, so a short call still fills every field of its action.
    auto number = [&](std::size_t i) { return arguments.Has(i) ? arguments.Long32(i, "argument") : 0; };
    driver::ActionWriter& out = seed.Out();
    if (function == "ADDLINE") {
        out.Kind(driver::Action::AddLine).Byte(seed.Current()).Byte(0);
        out.Text(arguments.Has(1) ? arguments.Text(1, "text") : "");
    } else if (function == "ADJUSTCOLOR") {
        out.Kind(driver::Action::AdjustColor).Byte(seed.Current());
        // The four numbers are cut to their low 16 bits, so -1 is written as 65535.
        for (std::size_t i = 1; i <= 4; ++i) out.Small(static_cast<std::uint16_t>(number(i)));
    } else if (function == "SELECTRANGE") {
        out.Kind(driver::Action::SelectRange).Byte(seed.Current()).Small(static_cast<std::uint16_t>(number(1)));
        out.Long(static_cast<std::uint32_t>(number(2))).Long(static_cast<std::uint32_t>(number(3)));
    } else if (function == "GETKLOVAVERSION") {
        // The buffer text a script may give is not written; the action holds only the control. A
        // function name that matches none of the branches writes nothing.
        out.Kind(driver::Action::Version).Byte(seed.Current());
    }
}

// The most lines one fuzzer action fills.
constexpr std::int64_t SEED_FILL_MOST = 6000;

// fill COUNT [TEMPLATE]: the template's text before its first %, in fills of
// at most SEED_FILL_MOST lines.
void SeedFill(SeedActions& seed, const Arguments& arguments) {
    const std::string pattern = arguments.Has(1) ? arguments.Text(1, "template") : "line ";
    // Splits a large count into several actions: 13000 becomes 6000, 6000 and 1000, and a count of
    // 0 writes none. The limit also keeps each part within the 16-bit field.
    for (std::int64_t count = arguments.Number(0, "count", 0, 5000000); count > 0; count -= SEED_FILL_MOST) {
        seed.Out()
            .Kind(driver::Action::Fill)
            .Byte(seed.Current())
            .Word(static_cast<std::uint16_t>(std::min(count, SEED_FILL_MOST)));
        // Without a "%" find answers npos and substr keeps the whole template; "line %d" becomes
        // "line ".
        seed.Out().Text(pattern.substr(0, pattern.find('%')));
    }
}

void SeedLoad(SeedActions& seed, const Arguments& arguments) {
    // The name is taken relative to the seed's data directory. Binary mode keeps a carriage return
    // at the end of a line as part of its text, and a file that does not open yields no actions.
    std::ifstream file(seed.DataDirectory() / arguments.Text(0, "file"), std::ios::binary);
    std::string line;
    while (std::getline(file, line)) seed.Out().Kind(driver::Action::AddLine).Byte(seed.Current()).Byte(0).Text(line);
}

void SeedSend(SeedActions& seed, const Arguments& arguments) {
    // Reads the words with the same functions as Send, so names, ranges and the meaning of quotes
    // agree between the script and its seed.
    const UINT message = MessageArgument(arguments, 0);
    const WPARAM wParam = arguments.Word16(1, "wParam");
    if (arguments.Has(2) && arguments.At(2, "lParam").quoted) {
        const std::string& text = arguments.Text(2, "lParam");
        // The text travels as bytes beside the message and lParam is 0, since an address would
        // mean nothing in a stored seed.
        seed.Message(message, wParam, 0, std::vector<std::uint8_t>(text.begin(), text.end()));
    } else {
        seed.Message(message, wParam, arguments.Has(2) ? static_cast<std::uint32_t>(arguments.Long32(2, "lParam")) : 0);
    }
}

void SeedTabStops(SeedActions& seed, const Arguments& arguments) {
    std::vector<std::uint8_t> values;
    for (std::size_t i = 0; i < arguments.Count(); ++i) {
        const auto stop = static_cast<std::uint16_t>(arguments.Int16(i, "tab stop"));
        // Low byte first, whatever the machine's own order: 300 is written as 44 and 1, and -1 as
        // 255 and 255.
        values.push_back(stop & 0xFF);
        values.push_back(stop >> 8);
    }
    // The count is in stops, half the number of bytes in values.
    seed.Message(LM_SETTABSTOPS, static_cast<WPARAM>(arguments.Count()), 0, values);
}

void SeedMeasureItem(SeedActions& seed, const Arguments&) {
    seed.Message(HN_MEASUREITEM, 0, 0);
}

// Each row ties a name to its script handler and its seed handler; when a command's arguments
// change, both have to follow.
constexpr Command COMMANDS[] = {
    {"set", Set, SeedSet},
    {"get", Get, SeedGet},
    {"additem", AddItem, SeedAddItem},
    {"removeitem", RemoveItem, SeedRemoveItem},
    {"refresh", Refresh, SeedRefresh},
    {"clear", Clear, SeedClear},
    {"call", Call, SeedCall},
    {"fill", Fill, SeedFill},
    {"load", Load, SeedLoad},
    {"send", Send, SeedSend},
    {"tabstops", TabStops, SeedTabStops},
    {"measureitem", MeasureItem, SeedMeasureItem},
};

}  // namespace

// The answer refers to the static table itself, so callers may keep it.
std::span<const Command> ProgramCommands() {
    return COMMANDS;
}

}  // namespace script
