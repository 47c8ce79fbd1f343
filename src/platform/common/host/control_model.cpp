/*
 * Decodes a control library's model record from its 16-bit data segment into a ControlModel that
 * holds its own copies of the texts and lists. DecodeControlModel makes one SegmentReader for the
 * selector of the far address, and the near references in the model and its info records are
 * followed through that reader. A list entry is either the near reference of an info record or the
 * complement of a standard number; DecodeList turns both into entries whose position in the vector
 * is the property or event number. PropertyNumberOf, EventNumberOf and EventName then work on
 * those vectors alone, without going back to the segment.
 */
#include "platform/common/host/control_model.h"

#include <array>
#include <cstdio>
#include <string>

#include "platform/common/kernel/kernel.h"
#include "platform/common/loader/loader.h"

namespace platform::host {
namespace {

// The records are packed, so these sizes count bytes without padding: the model's last word starts
// at the odd offset 33 and ends at 35. Fields are therefore picked out by byte offset.
constexpr DWORD CONTROL_MODEL_BYTES = 35;
constexpr DWORD PROPERTY_INFO_BYTES = 15;
constexpr DWORD EVENT_INFO_BYTES = 14;
// List entries from here up are complements of standard numbers (0xFFFF - k);
// no table item sits this close to the end of a 64 KB segment.
constexpr WORD STANDARD_ENTRY_FLOOR = 0xFF00;

// Indexed by StandardEvent, so the order must match that enum. A name left out at the end would
// still compile and leave a null pointer in its place.
constexpr std::array<const char*, STANDARD_EVENT_COUNT> STANDARD_EVENT_NAMES = {
    "Click",    "DblClick", "DragDrop",  "DragOver",  "GotFocus",  "KeyDown",
    "KeyPress", "KeyUp",    "LostFocus", "MouseDown", "MouseMove", "MouseUp"};

// Reads little-endian values and texts of one segment, every read bounds-checked.
class SegmentReader {
public:
    explicit SegmentReader(WORD selector) : selector_(selector) {}

    // One mapping covers the whole size, so a record of fixed length is checked once here and its
    // bytes can then be indexed directly.
    const BYTE* Bytes(DWORD offset, DWORD size) const {
        return static_cast<const BYTE*>(kernel::MapSL(Address(offset), size));
    }
    WORD Word(DWORD offset) const { return Word(Bytes(offset, 2)); }
    // The text at a near reference; 0 references no text.
    std::string Text(WORD nearReference) const { return nearReference == 0 ? std::string() : TextAt(nearReference); }

    static WORD Word(const BYTE* bytes) { return static_cast<WORD>(bytes[0] | (bytes[1] << 8)); }
    // Low word first: the bytes 78 56 34 12 give 0x5678 and 0x1234, so 0x12345678. The cast comes
    // before the shift because a WORD would be promoted to a signed int.
    static DWORD Dword(const BYTE* bytes) { return Word(bytes) | (static_cast<DWORD>(Word(bytes + 2)) << 16); }

    // The 16-bit entries of a list at a near reference, up to its 0 entry.
    std::vector<WORD> List(WORD nearReference) const {
        std::vector<WORD> entries;
        if (nearReference == 0) return entries;
        // The offset is wider than 16 bits on purpose of the end check: after 0xFFFE comes
        // 0x10000, which Address refuses, where a WORD would wrap to 0 and could loop over the
        // segment again.
        for (DWORD offset = nearReference;; offset += 2) {
            WORD entry = Word(offset);
            if (entry == 0) return entries;
            entries.push_back(entry);
        }
    }

    // The texts stand back to back, each with its terminator, and an empty one ends the sequence.
    // With "Red", "Blue" and the empty text from 0x0100 on, the reads are at 0x0100, 0x0104 and
    // 0x0109.
    std::vector<std::string> TextSequence(WORD nearReference) const {
        std::vector<std::string> texts;
        if (nearReference == 0) return texts;
        for (DWORD offset = nearReference;; offset += static_cast<DWORD>(texts.back().size()) + 1) {
            std::string text = TextAt(offset);
            if (text.empty()) return texts;
            texts.push_back(std::move(text));
        }
    }

private:
    std::string TextAt(DWORD offset) const { return kernel::MapSLString(Address(offset)); }

    // Checked before the cast to WORD, which would otherwise drop the high bits and turn an offset
    // past the segment's end into one near its start.
    SEGPTR Address(DWORD offset) const {
        if (offset > 0xFFFF) {
            char what[96];
            std::snprintf(what, sizeof what, "reading the control model past the end of selector %04X", selector_);
            kernel::ProtectionFault(what);
        }
        return MAKELONG(static_cast<WORD>(offset), selector_);
    }

    WORD selector_;
};

// 0xFFFF gives standard number 0, 0xFFFE gives 1, and the floor 0xFF00 gives 255. A lower entry is
// a near reference and gives no number.
std::optional<WORD> StandardNumber(WORD entry) {
    if (entry < STANDARD_ENTRY_FLOOR) return std::nullopt;
    return static_cast<WORD>(0xFFFF - entry);
}

PropertyInfo DecodePropertyInfo(const SegmentReader& segment, WORD nearReference) {
    const BYTE* bytes = segment.Bytes(nearReference, PROPERTY_INFO_BYTES);
    PropertyInfo info;
    info.name = segment.Text(SegmentReader::Word(bytes + 0));
    info.flags = SegmentReader::Dword(bytes + 2);
    info.dataPosition = bytes[6];
    info.dataInformation = bytes[7];
    info.defaultValue = static_cast<LONG>(SegmentReader::Dword(bytes + 8));
    // A reference of 0 leaves the texts empty, as for a property without an enumeration.
    info.enumerationTexts = segment.TextSequence(SegmentReader::Word(bytes + 12));
    info.enumerationMaximum = bytes[14];
    return info;
}

EventInfo DecodeEventInfo(const SegmentReader& segment, WORD nearReference) {
    const BYTE* bytes = segment.Bytes(nearReference, EVENT_INFO_BYTES);
    EventInfo info;
    info.name = segment.Text(SegmentReader::Word(bytes + 0));
    WORD parameterCount = SegmentReader::Word(bytes + 2);
    info.parameterWords = SegmentReader::Word(bytes + 4);
    WORD types = SegmentReader::Word(bytes + 6);
    // The type list is counted, not ended by a 0 entry, so List cannot read it. With a count of 0
    // the reference is not followed at all.
    for (WORD i = 0; i < parameterCount; ++i) info.parameterTypes.push_back(segment.Word(types + 2u * i));
    info.parameterProfile = segment.Text(SegmentReader::Word(bytes + 8));
    info.flags = SegmentReader::Dword(bytes + 10);
    return info;
}

// Fills one half of each entry: a standard one gets its number and a default info, one of the
// control's own gets no number and the decoded record. No entry is skipped, since that would shift
// the numbers of those after it.
template <typename Entry, typename Decode>
std::vector<Entry> DecodeList(const SegmentReader& segment, WORD nearReference, Decode decode) {
    std::vector<Entry> entries;
    for (WORD entry : segment.List(nearReference)) {
        if (auto standard = StandardNumber(entry))
            entries.push_back(Entry{standard, {}});
        else
            entries.push_back(Entry{std::nullopt, decode(segment, entry)});
    }
    return entries;
}

// Gives the position in the list, not the standard number: if the entry at index 3 is 0xFFFE,
// asking for standard 1 gives 3. Entries of the control's own hold no number and so match nothing;
// of duplicates the first wins.
template <typename Entry>
std::optional<WORD> NumberOfStandard(const std::vector<Entry>& entries, WORD standard) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].standard == standard) return static_cast<WORD>(i);
    return std::nullopt;
}

}  // namespace

// An unknown number gives an empty text and not null, because EventName builds a std::string from
// the result.
const char* StandardEventName(WORD standardEvent) {
    return standardEvent < STANDARD_EVENT_NAMES.size() ? STANDARD_EVENT_NAMES[standardEvent] : "";
}

std::optional<WORD> ControlModel::PropertyNumberOf(WORD standardProperty) const {
    return NumberOfStandard(properties, standardProperty);
}

std::optional<WORD> ControlModel::EventNumberOf(WORD standardEvent) const {
    return NumberOfStandard(events, standardEvent);
}

// Takes a position in the events list, not a standard number; a position past the end gives an
// empty name.
std::string ControlModel::EventName(WORD event) const {
    if (event >= events.size()) return std::string();
    const EventEntry& entry = events[event];
    return entry.standard ? StandardEventName(*entry.standard) : entry.info.name;
}

ControlModel DecodeControlModel(HINSTANCE library, SEGPTR address) {
    SegmentReader segment(HIWORD(address));
    const BYTE* bytes = segment.Bytes(LOWORD(address), CONTROL_MODEL_BYTES);
    ControlModel model;
    model.library = library;
    model.address = address;
    model.version = SegmentReader::Word(bytes + 0);
    model.flags = SegmentReader::Dword(bytes + 2);
    model.procedureAddress = SegmentReader::Dword(bytes + 6);
    model.classStyle = SegmentReader::Word(bytes + 10);
    model.windowStyle = SegmentReader::Dword(bytes + 12);
    model.recordSize = SegmentReader::Word(bytes + 16);
    model.bitmapId = SegmentReader::Word(bytes + 18);
    model.defaultName = segment.Text(SegmentReader::Word(bytes + 20));
    model.className = segment.Text(SegmentReader::Word(bytes + 22));
    model.parentClassName = segment.Text(SegmentReader::Word(bytes + 24));
    model.properties = DecodeList<PropertyEntry>(segment, SegmentReader::Word(bytes + 26), DecodePropertyInfo);
    model.events = DecodeList<EventEntry>(segment, SegmentReader::Word(bytes + 28), DecodeEventInfo);
    model.defaultProperty = bytes[30];
    model.defaultEvent = bytes[31];
    model.valueProperty = bytes[32];
    model.controlVersion = SegmentReader::Word(bytes + 33);
    // The far address stays in procedureAddress as the library wrote it; procedure holds the
    // resolved function that can be called directly.
    model.procedure = reinterpret_cast<ControlProcedure>(loader::ResolveCodeAddress(model.procedureAddress));
    return model;
}

}  // namespace platform::host
