/*
 * Builds, at compile time, the data segment bytes from which the host learns the control's class,
 * properties and events. KLOVA_PROPERTIES is expanded into the control's own rows and into the
 * standard property numbers, and Build writes both through a SegmentWriter. Names, lists and
 * records are written before whatever refers to them, because a near reference is the position
 * where the item was written. Far addresses are not known yet, so Build writes zeros there and
 * records a fixup for each.
 */
#include "host/model_tables.h"

#include <cstddef>
#include <string_view>

#include "host/messages.h"
#include "host/segment_writer.h"
#include "store/control_record.h"

namespace {

// Must stay the ordinal that LibraryExports gives KLOVACTLPROC, since the code fixup finds the
// procedure by this number alone.
constexpr WORD CONTROL_PROCEDURE_ORDINAL = 5;
// The first two styles redraw the whole window when its size changes; CS_DBLCLKS makes the second
// press of a double-click arrive as WM_LBUTTONDBLCLK, not WM_LBUTTONDOWN.
constexpr WORD CLASS_STYLE = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
constexpr DWORD WINDOW_STYLE = WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL;

// The data position of a property that the host neither reads from nor stores in the record.
constexpr std::size_t NOT_IN_RECORD = 0;

struct OwnProperty {
    WORD number;
    std::string_view name;
    DWORD flags;
    std::size_t dataPosition;
    std::string_view enumTexts[3];

    // The highest enumerated value, 0 for a property that is not enumerated.
    constexpr BYTE EnumMaximum() const {
        BYTE count = 0;
        // Counts the texts that are filled in, so they must come first with no gap: three give 2.
        // A single text gives 0, the same as none.
        for (const std::string_view& text : enumTexts) count += text.empty() ? 0 : 1;
        return count == 0 ? 0 : static_cast<BYTE>(count - 1);
    }
};

constexpr DWORD RUN_TIME_VALUE = DATA_LONG | FLAG_HOST_STORES | FLAG_NOTIFY_SET | FLAG_RUN_TIME_ONLY | FLAG_HOST_READS;
// Run-time only and design-set only together leave no time at which the value can be set, which
// makes it read-only.
constexpr DWORD READ_ONLY_RECORD_VALUE = DATA_LONG | FLAG_RUN_TIME_ONLY | FLAG_DESIGN_SET_ONLY | FLAG_HOST_READS;
constexpr DWORD READ_ONLY_SUPPLIED_VALUE = DATA_LONG | FLAG_RUN_TIME_ONLY | FLAG_DESIGN_SET_ONLY | FLAG_CONTROL_READS;
constexpr DWORD SUPPLIED_ARRAY = FLAG_ARRAY | FLAG_NOTIFY_SET | FLAG_RUN_TIME_ONLY | FLAG_CONTROL_READS;
constexpr DWORD SAVED_DESIGN_ENUM =
    DATA_ENUMERATED | FLAG_HOST_STORES | FLAG_NOTIFY_SET | FLAG_DESIGN_SET_ONLY | FLAG_HOST_READS | FLAG_SAVED;
constexpr DWORD SAVED_VALUE = FLAG_HOST_STORES | FLAG_NOTIFY_SET | FLAG_HOST_READS | FLAG_SAVED;

// Pins each sum of bits, so a changed flag stops the build: 0x2000 + 0x0800 + 0x0400 + 0x0200 + 3
// is 0x2E03.
static_assert(RUN_TIME_VALUE == 0x2E03);
static_assert(READ_ONLY_RECORD_VALUE == 0x3803);
static_assert(READ_ONLY_SUPPLIED_VALUE == 0x5803);
static_assert((SUPPLIED_ARRAY | DATA_TEXT) == 0x4D01);
static_assert((SUPPLIED_ARRAY | DATA_LONG) == 0x4D03);
static_assert(SAVED_DESIGN_ENUM == 0x13606);
static_assert((SAVED_VALUE | DATA_BOOLEAN) == 0x12604);
static_assert((SAVED_VALUE | DATA_TEXT) == 0x12601);

#define RECORD(field) offsetof(ControlRecord, field)
// A row passes its texts in parentheses, so their commas do not split the macro argument; this
// turns the parentheses into braces.
#define KLOVA_TEXTS(...) \
    { __VA_ARGS__ }
#define KLOVA_SKIP_STANDARD(...)
#define KLOVA_OWN_ROW(id, name, flags, position, texts) {PROPERTY_##id, name, flags, position, KLOVA_TEXTS texts},
constexpr OwnProperty OWN_PROPERTIES[] = {KLOVA_PROPERTIES(KLOVA_SKIP_STANDARD, KLOVA_OWN_ROW)};
#undef KLOVA_OWN_ROW

// The data position is one byte of the property's info record.
#define KLOVA_FITS_BYTE(id, name, flags, position, texts)                                    \
    static_assert(((flags) & (FLAG_HOST_STORES | FLAG_HOST_READS)) == 0 || (position) < 256, \
                  name " is kept in the record past byte 255, where the host cannot reach it");
KLOVA_PROPERTIES(KLOVA_SKIP_STANDARD, KLOVA_FITS_BYTE)
#undef KLOVA_FITS_BYTE
#undef KLOVA_SKIP_STANDARD
#undef KLOVA_TEXTS
#undef RECORD

// The host's number of the standard property at each position that is not
// one of the control's own (-1 there).
#define KLOVA_STANDARD_NUMBER(id, name, k) k,
#define KLOVA_OWN_NUMBER(...) -1,
constexpr int STANDARD_PROPERTIES[PROPERTY_COUNT] = {KLOVA_PROPERTIES(KLOVA_STANDARD_NUMBER, KLOVA_OWN_NUMBER)};
#undef KLOVA_OWN_NUMBER
#undef KLOVA_STANDARD_NUMBER

constexpr DataSegmentImage Build() {
    DataSegmentImage image;
    SegmentWriter out(image);
    // The first 16 bytes of a data segment belong to the system; near
    // reference 0 thus never names an item.
    out.Zeros(16);

    image.layout.defaultName = out.Text(DEFAULT_CONTROL_NAME);
    image.layout.className = out.Text(CLASS_NAME);

    // Indexed by property number, so the order of the own rows does not matter; standard
    // properties keep 0 here.
    WORD propertyInfo[PROPERTY_COUNT] = {};
    for (const OwnProperty& p : OWN_PROPERTIES) {
        // The name and the enumerated texts go out first, because the 15 bytes of the record that
        // points to them must be contiguous.
        WORD name = out.Text(p.name);
        WORD enumTexts = 0;
        // Texts for the values 0 to the maximum follow one another, and a zero byte ends them.
        // Without an enumeration the reference stays 0.
        if (p.EnumMaximum() != 0) {
            enumTexts = out.Position();
            for (WORD v = 0; v <= p.EnumMaximum(); ++v) out.Text(p.enumTexts[v]);
            out.Byte(0);
        }
        propertyInfo[p.number] = out.Word(name);
        out.Dword(p.flags);
        out.Byte(static_cast<BYTE>(p.dataPosition));
        out.Byte(0);   // data information
        out.Dword(0);  // default value
        out.Word(enumTexts);
        out.Byte(p.EnumMaximum());
    }

    WORD eventName = out.Text("HScroll");
    WORD profile = out.Text("left_twips As Single");
    WORD types = out.Word(PARAMETER_SINGLE);
    // The record starts here, after the three items it refers to.
    image.layout.eventInfo = out.Word(eventName);
    out.Word(1);  // parameter count
    out.Word(2);  // parameter size in words: one far address
    out.Word(types);
    out.Word(profile);
    out.Dword(0);

    image.layout.propertyList = out.Position();
    // An own property is entered by its record's position, a standard one by its complement:
    // number 2 becomes 0xFFFD. The index k is also the own property's number, so the list must
    // keep this order; the zero word after it ends the list.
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

    // The fields from here to the control version form one fixed layout of 35 bytes; nothing else
    // may be written between them.
    image.layout.controlModel = out.Word(INTERFACE_VERSION);
    out.Dword(MODEL_FLAGS);
    // Four zero bytes hold the place of the procedure's far address; the fixup keeps their
    // position.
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

    // One far address, then a zero one that ends the list.
    image.layout.modelList = out.Position();
    image.dataFixups[0] = DataFixup{out.Dword(0), image.layout.controlModel};
    out.Dword(0);

    image.layout.modelInfo = out.Word(INTERFACE_VERSION);
    image.dataFixups[1] = DataFixup{out.Dword(0), image.layout.modelList};
    return image;
}

// Being constexpr, the image is complete before the program starts, and the checks below can
// measure it: each subtracts a table's start from the position just after its end.
constexpr DataSegmentImage DATA_SEGMENT_IMAGE = Build();
static_assert(DATA_SEGMENT_IMAGE.layout.modelList - DATA_SEGMENT_IMAGE.layout.controlModel == 35,
              "the control model is 35 bytes");
static_assert(DATA_SEGMENT_IMAGE.size - DATA_SEGMENT_IMAGE.layout.modelInfo == 6, "the model information is 6 bytes");

}  // namespace

const DataSegmentImage& LibraryDataSegment() {
    return DATA_SEGMENT_IMAGE;
}
