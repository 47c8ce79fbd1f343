#include "host/model_tables.h"

#include <string_view>

namespace {

constexpr WORD kControlProcedureOrdinal = 5;
constexpr WORD kRecordSize = 4324;
constexpr WORD kClassStyle = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
constexpr DWORD kWindowStyle = WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL;

// Lays bytes out one after the other, little-endian, as a linker lays out a
// data segment, and answers the position of what it lays.
class SegmentWriter {
public:
    explicit constexpr SegmentWriter(DataSegmentImage& image) : image_(image) {}

    constexpr WORD Position() const { return image_.size; }
    constexpr WORD Byte(DWORD v) {
        WORD at = image_.size;
        image_.bytes[image_.size++] = static_cast<BYTE>(v);
        return at;
    }
    constexpr WORD Word(DWORD v) {
        WORD at = Byte(v & 0xFF);
        Byte((v >> 8) & 0xFF);
        return at;
    }
    constexpr WORD Dword(DWORD v) {
        WORD at = Word(v & 0xFFFF);
        Word(v >> 16);
        return at;
    }
    constexpr WORD Text(std::string_view text) {
        WORD at = image_.size;
        for (char c : text) Byte(static_cast<BYTE>(c));
        Byte(0);
        return at;
    }
    constexpr void Zeros(WORD count) {
        for (WORD i = 0; i < count; ++i) Byte(0);
    }

private:
    DataSegmentImage& image_;
};

struct OwnProperty {
    WORD number;
    std::string_view name;
    DWORD flags;
    BYTE dataPosition;
    std::string_view enumTexts[3];
    BYTE enumMaximum;
};

constexpr DWORD kRunTimeValue = PROPERTY_LONG | PROPERTY_HOST_STORES | PROPERTY_NOTIFY_SET | PROPERTY_RUN_TIME_ONLY |
                                PROPERTY_HOST_READS;
constexpr DWORD kReadOnlyRecordValue = PROPERTY_LONG | PROPERTY_RUN_TIME_ONLY | PROPERTY_DESIGN_SET_ONLY |
                                       PROPERTY_HOST_READS;
constexpr DWORD kReadOnlySuppliedValue = PROPERTY_LONG | PROPERTY_RUN_TIME_ONLY | PROPERTY_DESIGN_SET_ONLY |
                                         PROPERTY_CONTROL_READS;
constexpr DWORD kSuppliedArray = PROPERTY_ARRAY | PROPERTY_NOTIFY_SET | PROPERTY_RUN_TIME_ONLY |
                                 PROPERTY_CONTROL_READS;
constexpr DWORD kSavedDesignEnum = PROPERTY_ENUMERATED | PROPERTY_HOST_STORES | PROPERTY_NOTIFY_SET |
                                   PROPERTY_DESIGN_SET_ONLY | PROPERTY_HOST_READS | PROPERTY_SAVED;
constexpr DWORD kSavedValue = PROPERTY_HOST_STORES | PROPERTY_NOTIFY_SET | PROPERTY_HOST_READS | PROPERTY_SAVED;

static_assert(kRunTimeValue == 0x2E03);
static_assert(kReadOnlyRecordValue == 0x3803);
static_assert(kReadOnlySuppliedValue == 0x5803);
static_assert((kSuppliedArray | PROPERTY_TEXT) == 0x4D01);
static_assert((kSuppliedArray | PROPERTY_LONG) == 0x4D03);
static_assert(kSavedDesignEnum == 0x13606);
static_assert((kSavedValue | PROPERTY_BOOLEAN) == 0x12604);
static_assert((kSavedValue | PROPERTY_TEXT) == 0x12601);

constexpr OwnProperty kOwnProperties[] = {
    {17, "MultiSelect", kSavedDesignEnum, 0, {"0 - None", "1 - Simple", "2 - Extended"}, 2},
    {25, "ListIndex", kRunTimeValue, 17, {}, 0},
    {26, "TopIndex", kRunTimeValue, 11, {}, 0},
    {27, "List", kSuppliedArray | PROPERTY_TEXT, 0, {}, 0},
    {28, "ListCount", kReadOnlyRecordValue, 7, {}, 0},
    {29, "NewIndex", kReadOnlySuppliedValue, 7, {}, 0},
    {30, "Selected", kSuppliedArray | PROPERTY_LONG, 0, {}, 0},
    {31, "ItemData", kSuppliedArray | PROPERTY_LONG, 0, {}, 0},
    {32, "HScroll", kSavedValue | PROPERTY_BOOLEAN, 21, {}, 0},
    {34, "Tabs", kSavedValue | PROPERTY_TEXT, 43, {}, 0},
    {35, "NoResize", kSavedValue | PROPERTY_BOOLEAN, 23, {}, 0},
    {36, "ListStyle", kSavedDesignEnum, 47, {"Standard", "Three D"}, 1},
};

// The host's number of the standard property at each position that is not
// one of the control's own (-1 there).
constexpr int kStandardProperties[PROPERTY_COUNT] = {
    0,  3,  22, 21, 9,  14, 15, 13, 18, 16, 17, 4,  8,  31, 1,  5,  11, -1, 19,
    24, 25, 6,  10, 7,  2,  -1, -1, -1, -1, -1, -1, -1, -1, 20, -1, -1, -1,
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
    for (const OwnProperty& p : kOwnProperties) {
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
        out.Word(kStandardProperties[k] >= 0 ? StandardEntry(static_cast<WORD>(kStandardProperties[k]))
                                             : propertyInfo[k]);
    out.Word(0);

    image.layout.eventList = out.Position();
    for (WORD k = 0; k < EVENT_HSCROLL; ++k) out.Word(StandardEntry(k));
    out.Word(image.layout.eventInfo);
    out.Word(0);

    image.layout.controlModel = out.Word(INTERFACE_VERSION);
    out.Dword(MODEL_FLAGS);
    image.codeFixups[0] = CodeFixup{out.Dword(0), kControlProcedureOrdinal};
    out.Word(kClassStyle);
    out.Dword(kWindowStyle);
    out.Word(kRecordSize);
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

constexpr DataSegmentImage kImage = Build();
static_assert(kImage.layout.modelList - kImage.layout.controlModel == 35, "the control model is 35 bytes");
static_assert(kImage.size - kImage.layout.modelInfo == 6, "the model information is 6 bytes");

}  // namespace

const DataSegmentImage& LibraryDataSegment() { return kImage; }
