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

// The host's standard properties that it answers itself, by their numbers.
constexpr WORD STANDARD_CTLNAME = 0;
constexpr WORD STANDARD_BACKCOLOR = 3;
constexpr WORD STANDARD_FORECOLOR = 4;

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
