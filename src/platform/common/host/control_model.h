// What the host reads of a registered control model: the model record, its
// property and event lists and their info records, decoded from the
// library's data segment through far addresses.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/vbapi.h"
#include "view/win16.h"

namespace platform::host {

using ControlProcedure = LONG (*)(HCTL, HWND, UINT message, WPARAM, LPARAM);

// Data types of a property of the control's own: the low byte of its flags.
constexpr BYTE DATA_TEXT = 1;  // a 32-bit HSZ in the record
constexpr BYTE DATA_LONG = 3;
constexpr BYTE DATA_BOOLEAN = 4;     // 16-bit
constexpr BYTE DATA_ENUMERATED = 6;  // 8-bit

// Behaviour bits of a property's flags: what the host does with it.
constexpr DWORD FLAG_ARRAY = 0x00000100;            // each access passes a PropertyRequest
constexpr DWORD FLAG_HOST_STORES = 0x00000200;      // a new value goes into the record at the data position
constexpr DWORD FLAG_NOTIFY_SET = 0x00000400;       // HM_SETPROPERTY after a set
constexpr DWORD FLAG_RUN_TIME_ONLY = 0x00000800;    // not offered at design time
constexpr DWORD FLAG_DESIGN_SET_ONLY = 0x00001000;  // refused to set while the program runs
constexpr DWORD FLAG_HOST_READS = 0x00002000;       // read from the record at the data position
constexpr DWORD FLAG_CONTROL_READS = 0x00004000;    // asked of the control with HM_GETPROPERTY
constexpr DWORD FLAG_SAVED = 0x00010000;            // stored with the form

// The host's standard events, by their numbers.
enum StandardEvent : WORD {
    EVENT_CLICK,
    EVENT_DBLCLICK,
    EVENT_DRAGDROP,
    EVENT_DRAGOVER,
    EVENT_GOTFOCUS,
    EVENT_KEYDOWN,
    EVENT_KEYPRESS,
    EVENT_KEYUP,
    EVENT_LOSTFOCUS,
    EVENT_MOUSEDOWN,
    EVENT_MOUSEMOVE,
    EVENT_MOUSEUP,
    STANDARD_EVENT_COUNT
};
const char* StandardEventName(WORD standardEvent);

// Parameter type codes of an event.
constexpr WORD PARAMETER_SINGLE_BY_ADDRESS = 3;

struct PropertyInfo {
    std::string name;
    DWORD flags = 0;
    BYTE dataPosition = 0;
    BYTE dataInformation = 0;
    LONG defaultValue = 0;
    std::vector<std::string> enumerationTexts;
    BYTE enumerationMaximum = 0;

    BYTE DataType() const { return static_cast<BYTE>(flags & 0xFF); }
    bool Has(DWORD flag) const { return (flags & flag) != 0; }
};

// An entry of the property list: a standard property the host implements,
// or a property of the control's own.
struct PropertyEntry {
    std::optional<WORD> standard;
    PropertyInfo info;  // for a property of the control's own
};

struct EventInfo {
    std::string name;
    std::vector<WORD> parameterTypes;
    WORD parameterWords = 0;
    std::string parameterProfile;
    DWORD flags = 0;
};

struct EventEntry {
    std::optional<WORD> standard;
    EventInfo info;  // for an event of the control's own
};

struct ControlModel {
    HINSTANCE library = 0;
    SEGPTR address = 0;
    WORD version = 0;
    DWORD flags = 0;
    SEGPTR procedureAddress = 0;
    ControlProcedure procedure = nullptr;
    WORD classStyle = 0;
    DWORD windowStyle = 0;
    WORD recordSize = 0;
    WORD bitmapId = 0;
    std::string defaultName;
    std::string className;
    std::string parentClassName;
    std::vector<PropertyEntry> properties;
    std::vector<EventEntry> events;
    BYTE defaultProperty = 0;
    BYTE defaultEvent = 0;
    BYTE valueProperty = 0;
    WORD controlVersion = 0;

    // The position of a standard property or event in the lists, if listed.
    std::optional<WORD> PropertyNumberOf(WORD standardProperty) const;
    std::optional<WORD> EventNumberOf(WORD standardEvent) const;
    // An event's name: a standard event's, or the control's own.
    std::string EventName(WORD event) const;
};

// Reads the model at a far address. Its near references lie in the same
// selector; every read is bounds-checked. The control procedure's far address
// is resolved to the loaded library's function.
ControlModel DecodeControlModel(HINSTANCE library, SEGPTR model);

}  // namespace platform::host
