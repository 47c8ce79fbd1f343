#include "host/model_tables.h"

#include <cstddef>
#include <string_view>

#include "host/messages.h"
#include "host/segment_writer.h"
#include "store/control_record.h"

namespace klova {

namespace {

constexpr WORD CONTROL_PROCEDURE_ORDINAL = 5;
constexpr WORD CLASS_STYLE = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
constexpr DWORD WINDOW_STYLE = WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL;

// The data position of a property that the host neither reads from nor stores in the record.
constexpr BYTE UNUSED_DATA_POSITION = 0;

struct OwnProperty {
    WORD number;
    std::string_view name;
    DWORD flags;
    BYTE dataPosition;
    std::string_view enumTexts[3];
    BYTE enumMaximum;
};

constexpr DWORD RUN_TIME_VALUE =
    PROPERTY_LONG | PROPERTY_HOST_STORES | PROPERTY_NOTIFY_SET | PROPERTY_RUN_TIME_ONLY | PROPERTY_HOST_READS;
constexpr DWORD READ_ONLY_RECORD_VALUE =
    PROPERTY_LONG | PROPERTY_RUN_TIME_ONLY | PROPERTY_DESIGN_SET_ONLY | PROPERTY_HOST_READS;
constexpr DWORD READ_ONLY_SUPPLIED_VALUE =
    PROPERTY_LONG | PROPERTY_RUN_TIME_ONLY | PROPERTY_DESIGN_SET_ONLY | PROPERTY_CONTROL_READS;
constexpr DWORD SUPPLIED_ARRAY = PROPERTY_ARRAY | PROPERTY_NOTIFY_SET | PROPERTY_RUN_TIME_ONLY | PROPERTY_CONTROL_READS;
constexpr DWORD SAVED_DESIGN_ENUM = PROPERTY_ENUMERATED | PROPERTY_HOST_STORES | PROPERTY_NOTIFY_SET |
                                    PROPERTY_DESIGN_SET_ONLY | PROPERTY_HOST_READS | PROPERTY_SAVED;
constexpr DWORD SAVED_VALUE = PROPERTY_HOST_STORES | PROPERTY_NOTIFY_SET | PROPERTY_HOST_READS | PROPERTY_SAVED;

static_assert(RUN_TIME_VALUE == 0x2E03);
static_assert(READ_ONLY_RECORD_VALUE == 0x3803);
static_assert(READ_ONLY_SUPPLIED_VALUE == 0x5803);
static_assert((SUPPLIED_ARRAY | PROPERTY_TEXT) == 0x4D01);
static_assert((SUPPLIED_ARRAY | PROPERTY_LONG) == 0x4D03);
static_assert(SAVED_DESIGN_ENUM == 0x13606);
static_assert((SAVED_VALUE | PROPERTY_BOOLEAN) == 0x12604);
static_assert((SAVED_VALUE | PROPERTY_TEXT) == 0x12601);

constexpr OwnProperty OWN_PROPERTIES[] = {
    {PROPERTY_MULTISELECT,
     "MultiSelect",
     SAVED_DESIGN_ENUM,
     offsetof(ControlRecord, MultiSelect),
     {"0 - None", "1 - Simple", "2 - Extended"},
     2},
    {PROPERTY_LISTINDEX, "ListIndex", RUN_TIME_VALUE, offsetof(ControlRecord, ListIndex), {}, 0},
    {PROPERTY_TOPINDEX, "TopIndex", RUN_TIME_VALUE, offsetof(ControlRecord, TopIndex), {}, 0},
    {PROPERTY_LIST, "List", SUPPLIED_ARRAY | PROPERTY_TEXT, UNUSED_DATA_POSITION, {}, 0},
    {PROPERTY_LISTCOUNT, "ListCount", READ_ONLY_RECORD_VALUE, offsetof(ControlRecord, ListCount), {}, 0},
    // The host never reads NewIndex from the record; its position is ListCount's all the same.
    {PROPERTY_NEWINDEX, "NewIndex", READ_ONLY_SUPPLIED_VALUE, offsetof(ControlRecord, ListCount), {}, 0},
    {PROPERTY_SELECTED, "Selected", SUPPLIED_ARRAY | PROPERTY_LONG, UNUSED_DATA_POSITION, {}, 0},
    {PROPERTY_ITEMDATA, "ItemData", SUPPLIED_ARRAY | PROPERTY_LONG, UNUSED_DATA_POSITION, {}, 0},
    {PROPERTY_HSCROLL, "HScroll", SAVED_VALUE | PROPERTY_BOOLEAN, offsetof(ControlRecord, HScroll), {}, 0},
    {PROPERTY_TABS, "Tabs", SAVED_VALUE | PROPERTY_TEXT, offsetof(ControlRecord, Tabs), {}, 0},
    {PROPERTY_NORESIZE, "NoResize", SAVED_VALUE | PROPERTY_BOOLEAN, offsetof(ControlRecord, NoResize), {}, 0},
    {PROPERTY_LISTSTYLE,
     "ListStyle",
     SAVED_DESIGN_ENUM,
     offsetof(ControlRecord, ListStyle),
     {"Standard", "Three D"},
     1},
};

// The host's number of the standard property at each position that is not
// one of the control's own (-1 there).
constexpr int STANDARD_PROPERTIES[PROPERTY_COUNT] = {
    0,  3,  22, 21, 9, 14, 15, 13, 18, 16, 17, 4,  8,  31, 1,  5,  11, -1, 19,
    24, 25, 6,  10, 7, 2,  -1, -1, -1, -1, -1, -1, -1, -1, 20, -1, -1, -1,
};

constexpr DataSegmentImage Build() {
    DataSegmentImage image;
    SegmentWriter out(image);
    // The first 16 bytes of a data segment belong to the system; near
    // reference 0 thus never names an item.
    out.Zeros(16);

    image.layout.defaultName = out.Text(DEFAULT_CONTROL_NAME);
    image.layout.className = out.Text(CLASS_NAME);

    WORD propertyInfo[PROPERTY_COUNT] = {};
    for (const OwnProperty& p : OWN_PROPERTIES) {
        WORD name = out.Text(p.name);
        WORD enumTexts = 0;
        if (p.enumMaximum != 0) {
            enumTexts = out.Position();
            for (WORD v = 0; v <= p.enumMaximum; ++v) out.Text(p.enumTexts[v]);
            out.Byte(0);
        }
        propertyInfo[p.number] = out.Word(name);
        out.Dword(p.flags);
        out.Byte(p.dataPosition);
        out.Byte(0);   // data information
        out.Dword(0);  // default value
        out.Word(enumTexts);
        out.Byte(p.enumMaximum);
    }

    WORD eventName = out.Text("HScroll");
    WORD profile = out.Text("left_twips As Single");
    WORD types = out.Word(PARAMETER_SINGLE);
    image.layout.eventInfo = out.Word(eventName);
    out.Word(1);  // parameter count
    out.Word(2);  // parameter size in words: one far address
    out.Word(types);
    out.Word(profile);
    out.Dword(0);

    image.layout.propertyList = out.Position();
    for (int k = 0; k < PROPERTY_COUNT; ++k)
        out.Word(STANDARD_PROPERTIES[k] >= 0 ? StandardEntry(static_cast<WORD>(STANDARD_PROPERTIES[k]))
                                             : propertyInfo[k]);
    out.Word(0);

    // The standard events, then HScroll as the last.
    static_assert(EVENT_HSCROLL + 1 == EVENT_COUNT);
    image.layout.eventList = out.Position();
    for (WORD k = 0; k < EVENT_HSCROLL; ++k) out.Word(StandardEntry(k));
    out.Word(image.layout.eventInfo);
    out.Word(0);

    image.layout.controlModel = out.Word(INTERFACE_VERSION);
    out.Dword(MODEL_FLAGS);
    image.codeFixups[0] = CodeFixup{out.Dword(0), CONTROL_PROCEDURE_ORDINAL};
    out.Word(CLASS_STYLE);
    out.Dword(WINDOW_STYLE);
    out.Word(RECORD_BYTES);
    out.Word(TOOLBOX_BITMAP);
    out.Word(image.layout.defaultName);
    out.Word(image.layout.className);
    out.Word(0);  // parent class: none
    out.Word(image.layout.propertyList);
    out.Word(image.layout.eventList);
    out.Byte(0);  // default property: CtlName
    out.Byte(4);  // default event: GotFocus
    out.Byte(0);  // value property: CtlName
    out.Word(0);  // control version

    image.layout.modelList = out.Position();
    image.dataFixups[0] = DataFixup{out.Dword(0), image.layout.controlModel};
    out.Dword(0);

    image.layout.modelInfo = out.Word(INTERFACE_VERSION);
    image.dataFixups[1] = DataFixup{out.Dword(0), image.layout.modelList};
    return image;
}

constexpr DataSegmentImage DATA_SEGMENT_IMAGE = Build();
static_assert(DATA_SEGMENT_IMAGE.layout.modelList - DATA_SEGMENT_IMAGE.layout.controlModel == 35,
              "the control model is 35 bytes");
static_assert(DATA_SEGMENT_IMAGE.size - DATA_SEGMENT_IMAGE.layout.modelInfo == 6, "the model information is 6 bytes");

}  // namespace

const DataSegmentImage& LibraryDataSegment() {
    return DATA_SEGMENT_IMAGE;
}

}  // namespace klova
