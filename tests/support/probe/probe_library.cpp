/*
 * Builds a control library's data segment in memory, once, and offers it through Module together
 * with its entry points. Startup notes the instance and data selector, Init needs both to register
 * the model, and Procedure then notes each message. All of them write to one shared observation
 * record, so Reset has to come before the library is loaded: a later one would wipe what Init and
 * the tests read.
 */
#include "support/probe/probe_library.h"

#include <string_view>

namespace probe {
namespace {

constexpr WORD INIT_ORDINAL = 1;
constexpr WORD PROCEDURE_ORDINAL = 2;

Observations observed;

// Lays out the data segment as a linker would, little-endian, answering the
// position of each item.
class ImageWriter {
public:
    WORD Position() const { return static_cast<WORD>(bytes_.size()); }
    // Only the low eight bits are kept, which lets Word and Dword pass a whole value and shift the
    // rest down. Word(0x0300) stores 00 and then 03.
    WORD Byte(DWORD v) {
        WORD at = Position();
        bytes_.push_back(static_cast<BYTE>(v));
        return at;
    }
    WORD Word(DWORD v) {
        WORD at = Byte(v);
        Byte(v >> 8);
        return at;
    }
    WORD Dword(DWORD v) {
        WORD at = Word(v);
        Word(v >> 16);
        return at;
    }
    WORD Text(std::string_view text) {
        WORD at = Position();
        for (char c : text) Byte(static_cast<BYTE>(c));
        Byte(0);
        return at;
    }
    std::vector<BYTE>& Bytes() { return bytes_; }

private:
    std::vector<BYTE> bytes_;
};

// Standard entries count down from the top of the word range, Standard(3) being 0xFFFC, far above
// the offsets of this small image, so both kinds can share a list.
constexpr WORD Standard(WORD k) {
    return static_cast<WORD>(0xFFFF - k);
}

struct Image {
    std::vector<BYTE> bytes;
    WORD model = 0;
    CodeFixup procedureFixup{};
};

// Items are written before whatever refers to them, because an offset is known only once its item
// has been placed. Names come first, then the infos, the lists and last the model.
Image BuildImage() {
    ImageWriter out;
    for (int i = 0; i < 16; ++i) out.Byte(0);  // near reference 0 names nothing
    WORD defaultName = out.Text("Probe");
    WORD className = out.Text("ProbeBox");

    WORD levelName = out.Text("Level");
    // The texts follow one another, and an empty one ends the run.
    WORD levelTexts = out.Text("Low");
    out.Text("High");
    out.Byte(0);
    WORD levelInfo = out.Word(levelName);
    out.Dword(0x00002206);  // enumerated, kept and read by the host
    out.Byte(8);            // data position
    out.Byte(0);
    out.Dword(1);  // default value
    out.Word(levelTexts);
    out.Byte(1);

    WORD slideName = out.Text("Slide");
    WORD slideProfile = out.Text("left As Single, code As Integer, right As Single");
    // One word for each parameter, in the order of the profile text: 3 for a Single, 1 for the
    // Integer.
    WORD slideTypes = out.Word(3);
    out.Word(1);
    out.Word(3);
    WORD slideInfo = out.Word(slideName);
    out.Word(3);  // parameters
    out.Word(6);  // words: three far addresses
    out.Word(slideTypes);
    out.Word(slideProfile);
    out.Dword(0);

    // The order here fixes the property numbers in the header, so a new entry in the middle shifts
    // those after it. A zero word ends the list.
    WORD propertyList = out.Word(Standard(0));  // CtlName
    out.Word(levelInfo);
    out.Word(Standard(3));   // BackColor
    out.Word(Standard(4));   // ForeColor
    out.Word(Standard(25));  // Tag
    out.Word(0);

    // Positions are event numbers here too: slideInfo stands fourth, which makes it SLIDE_EVENT,
    // 3.
    WORD eventList = out.Word(Standard(0));  // Click
    out.Word(Standard(4));                   // GotFocus
    out.Word(Standard(8));                   // LostFocus
    out.Word(slideInfo);
    out.Word(Standard(5));   // KeyDown
    out.Word(Standard(9));   // MouseDown
    out.Word(Standard(11));  // MouseUp
    out.Word(0);

    Image image;
    image.model = out.Word(0x0300);
    out.Dword(0x00000013);
    // The procedure's address is left as 0, and its position is kept with the procedure's ordinal
    // for the module's fixup list.
    image.procedureFixup = CodeFixup{out.Dword(0), PROCEDURE_ORDINAL};
    out.Word(CLASS_STYLE);
    out.Dword(WINDOW_STYLE);
    out.Word(RECORD_SIZE);
    out.Word(8000);
    out.Word(defaultName);
    out.Word(className);
    out.Word(0);
    out.Word(propertyList);
    out.Word(eventList);
    out.Byte(0);  // default property
    out.Byte(1);  // default event: GotFocus
    out.Byte(0);  // value property
    out.Word(7);  // control version
    image.bytes = std::move(out.Bytes());
    return image;
}

const Image& TheImage() {
    static const Image image = BuildImage();
    return image;
}

INT16 Startup(HINSTANCE instance, WORD dataSegment, WORD, LPSTR) {
    observed.instance = instance;
    observed.dataSelector = dataSegment;
    return 1;
}

WORD Init(WORD version, WORD runtime) {
    observed.initVersion = version;
    observed.initRuntime = runtime;
    // Refuses before registering, but after noting the version and runtime.
    if (observed.initAnswer == 0) return 0;
    return HostRegisterModel(observed.instance, MAKELONG(TheImage().model, observed.dataSelector));
}

LONG Procedure(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    SEGPTR record = HostDerefControl(control);
    // Noted before default processing runs, so messages stand in order of arrival even if that
    // processing sends further ones.
    observed.messages.push_back(Message{control, window, message, record});
    if (message != WM_CREATE) return HostDefaultProc(control, window, message, wParam, lParam);
    const auto* bytes = static_cast<const BYTE*>(MapSL(record, RECORD_SIZE));
    observed.recordZeroAtCreate = true;
    // One nonzero byte among the 48 turns the flag false for good.
    for (WORD i = 0; i < RECORD_SIZE; ++i) observed.recordZeroAtCreate &= bytes[i] == 0;
    return observed.createAnswer;
}

}  // namespace

std::vector<Message> Observations::Received(UINT message) const {
    std::vector<Message> found;
    for (const Message& m : messages)
        if (m.message == message) found.push_back(m);
    return found;
}

Observations& Observed() {
    return observed;
}
void Reset() {
    observed = Observations{};
}

FARPROC ControlProcedure() {
    return reinterpret_cast<FARPROC>(&Procedure);
}
WORD ModelOffset() {
    return TheImage().model;
}

const ModuleDefinition& Module() {
    static const ExportEntry exports[] = {
        {INIT_ORDINAL, "VBINITCC", reinterpret_cast<FARPROC>(&Init)},
        {PROCEDURE_ORDINAL, "PROBECTLPROC", ControlProcedure()},
    };
    // The span points into the static image, which outlives every use of the module.
    static const ModuleDefinition module{"PROBE", Startup, exports, TheImage().bytes,
                                         std::span<const CodeFixup>(&TheImage().procedureFixup, 1)};
    return module;
}

}  // namespace probe
