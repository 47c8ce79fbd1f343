// The tables that describe the control to the host: the control model, the
// model information, the property and event lists with their records. They
// are constant bytes of the library's data segment; near references are
// positions in that segment.
#pragma once

#include <array>
#include <span>

#include "host/module.h"
#include "host/property_table.h"
#include "view/win16.h"

// Data types, the low byte of a property's flags.
constexpr DWORD DATA_TEXT = 1;
constexpr DWORD DATA_LONG = 3;
constexpr DWORD DATA_BOOLEAN = 4;
constexpr DWORD DATA_ENUMERATED = 6;

// Behaviour bits of a property's flags: what the host does with it.
constexpr DWORD FLAG_ARRAY = 0x00000100;            // each access passes a PropertyRequest
constexpr DWORD FLAG_HOST_STORES = 0x00000200;      // the host stores a new value in the record
constexpr DWORD FLAG_NOTIFY_SET = 0x00000400;       // HM_SETPROPERTY after a value was set
constexpr DWORD FLAG_RUN_TIME_ONLY = 0x00000800;    // not offered at design time
constexpr DWORD FLAG_DESIGN_SET_ONLY = 0x00001000;  // refused to set while the program runs
constexpr DWORD FLAG_HOST_READS = 0x00002000;       // the host reads the value from the record
constexpr DWORD FLAG_CONTROL_READS = 0x00004000;    // the host asks with HM_GETPROPERTY
constexpr DWORD FLAG_SAVED = 0x00010000;            // stored with the form

constexpr char CLASS_NAME[] = "KlovaBox";
constexpr char DEFAULT_CONTROL_NAME[] = "Klova";

constexpr WORD INTERFACE_VERSION = 0x0300;
constexpr DWORD MODEL_FLAGS = 0x00000013;
constexpr WORD TOOLBOX_BITMAP = 8000;
constexpr WORD EVENT_HSCROLL = 12;
constexpr WORD PARAMETER_SINGLE = 3;

constexpr int EVENT_COUNT = 13;

// The complement entry of the host's standard property or event k.
constexpr WORD StandardEntry(WORD k) {
    return static_cast<WORD>(0xFFFF - k);
}

// Where the tables lie in the data segment.
struct ModelLayout {
    WORD controlModel;
    WORD modelInfo;
    WORD modelList;
    WORD propertyList;
    WORD eventList;
    WORD eventInfo;
    WORD defaultName;
    WORD className;
};

struct DataSegmentImage {
    std::array<BYTE, 1024> bytes{};
    WORD size = 0;
    ModelLayout layout{};
    std::array<CodeFixup, 1> codeFixups{};
    std::array<DataFixup, 2> dataFixups{};
};

const DataSegmentImage& LibraryDataSegment();
