/*
 * Prints the fields of a ControlRecord by name, driven by one compile-time table of offsets, entry
 * sizes, entry counts and signedness. FormatRecordField finds the table row and FieldText takes
 * the bytes at its offset; for numbers, UsedCount then settles how many entries are printed and
 * EntryText turns each into decimal. A name outside the table gives an empty result, not an error.
 */
#include "script/record_fields.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "script/script_output.h"

namespace script {
namespace {

// What of a field is printed: every entry, the used entries of an array, or
// the bytes up to the first zero as a text.
enum class Shown { AllEntries, TabCount, ThroughLastBlock, AsText };

struct RecordField {
    const char* name;
    std::size_t offset;
    std::size_t entryBytes;
    std::size_t entries;
    bool isSigned;
    Shown shown;
};

// Entry is the innermost element type, so a plain member becomes one entry and an array a flat run
// of them: an array of four 16-bit integers gives entryBytes 2 and entries 4.
template <typename Member>
constexpr RecordField Field(const char* name, std::size_t offset, Shown shown = Shown::AllEntries) {
    using Entry = std::remove_all_extents_t<Member>;
    return RecordField{name, offset, sizeof(Entry), sizeof(Member) / sizeof(Entry), std::is_signed_v<Entry>, shown};
}

// The printed name, the type and the offset all come from the one member name, so they cannot
// disagree. __VA_OPT__ adds the comma only when a Shown argument follows.
#define KLOVA_FIELD(member, ...) \
    Field<decltype(ControlRecord::member)>(#member, offsetof(ControlRecord, member) __VA_OPT__(, ) __VA_ARGS__)

constexpr RecordField FIELDS[] = {
    KLOVA_FIELD(MultiSelect),
    KLOVA_FIELD(ItemHeightTwips),
    KLOVA_FIELD(Reserved5),
    KLOVA_FIELD(ListCount),
    KLOVA_FIELD(TopIndex),
    KLOVA_FIELD(Font),
    KLOVA_FIELD(ListIndex),
    KLOVA_FIELD(HScroll),
    KLOVA_FIELD(NoResize),
    KLOVA_FIELD(Reserved25),
    KLOVA_FIELD(CurrentBlock),
    KLOVA_FIELD(LastBlockFill),
    KLOVA_FIELD(LastBlock),
    KLOVA_FIELD(AnchorIndex),
    KLOVA_FIELD(Reserved39),
    KLOVA_FIELD(Tabs),
    KLOVA_FIELD(ListStyle),
    KLOVA_FIELD(BlockPos, Shown::ThroughLastBlock),
    KLOVA_FIELD(BlockBuffer),
    KLOVA_FIELD(Reserved4050),
    KLOVA_FIELD(MaxLineLength),
    KLOVA_FIELD(WidestLineChars),
    KLOVA_FIELD(TimerId),
    KLOVA_FIELD(VisibleRows),
    KLOVA_FIELD(OptionFlags),
    KLOVA_FIELD(SizeChanged),
    KLOVA_FIELD(HasFocus),
    KLOVA_FIELD(LayoutChanged),
    KLOVA_FIELD(TabCount),
    KLOVA_FIELD(TabStops, Shown::TabCount),
    KLOVA_FIELD(TabStopPixels, Shown::TabCount),
    KLOVA_FIELD(TabsChanged),
    KLOVA_FIELD(Reserved4158),
    KLOVA_FIELD(RowHeight),
    KLOVA_FIELD(TempFileName, Shown::AsText),
    KLOVA_FIELD(FileHandle),
    KLOVA_FIELD(ShadowLineColor),
    KLOVA_FIELD(LightLineColor),
    KLOVA_FIELD(Reserved4316),
};

#undef KLOVA_FIELD

constexpr std::size_t FieldBytes() {
    std::size_t bytes = 0;
    for (const RecordField& field : FIELDS) bytes += field.entryBytes * field.entries;
    return bytes;
}
// A member added to the record but not to the table stops the build here, and so does padding that
// no field covers.
static_assert(FieldBytes() == sizeof(ControlRecord), "every byte of the record belongs to a listed field");

std::string EntryText(const BYTE* bytes, const RecordField& field) {
    std::uint64_t raw = 0;
    // Joins the bytes lowest first: 0x34 followed by 0x12 gives 0x1234, printed as 4660.
    for (std::size_t b = 0; b < field.entryBytes; ++b) raw |= static_cast<std::uint64_t>(bytes[b]) << (8 * b);
    if (!field.isSigned) return std::to_string(raw);
    const unsigned bits = static_cast<unsigned>(8 * field.entryBytes);
    // Moves the entry's top bit up to bit 63 and back down, which copies the sign into the upper
    // bits: the bytes FF FF give raw 65535, are shifted by 48 each way and come out as -1.
    const auto value = static_cast<std::int64_t>(raw << (64 - bits)) >> (64 - bits);
    return std::to_string(value);
}

// How many entries are printed; a count out of the array's bounds is held to them.
std::size_t UsedCount(const ControlRecord& record, const RecordField& field) {
    const auto bound = static_cast<std::int64_t>(field.entries);
    switch (field.shown) {
        case Shown::TabCount:
            return static_cast<std::size_t>(std::clamp<std::int64_t>(record.TabCount, 0, bound));
        case Shown::ThroughLastBlock:
            // LastBlock is an index, so the count is one higher: a LastBlock of 2 prints entries
            // 0, 1 and 2.
            return static_cast<std::size_t>(std::clamp<std::int64_t>(record.LastBlock + 1, 0, bound));
        case Shown::AllEntries:
        case Shown::AsText:
            break;
    }
    return field.entries;
}

std::string FieldText(const ControlRecord& record, const RecordField& field) {
    const BYTE* bytes = reinterpret_cast<const BYTE*>(&record) + field.offset;
    if (field.shown == Shown::AsText) {
        const char* text = reinterpret_cast<const char*>(bytes);
        // strnlen stops at the array's end, so a name that fills the array without a closing zero
        // is still read within its bounds.
        return QuoteText(std::string(text, strnlen(text, field.entries)));
    }
    std::string out;
    const std::size_t count = UsedCount(record, field);
    for (std::size_t i = 0; i < count; ++i) {
        if (i != 0) out += ' ';
        out += EntryText(bytes + i * field.entryBytes, field);
    }
    return out;
}

}  // namespace

std::vector<std::string> RecordFieldNames() {
    std::vector<std::string> names;
    for (const RecordField& field : FIELDS) names.push_back(field.name);
    return names;
}

std::optional<std::string> FormatRecordField(const ControlRecord& record, const std::string& name) {
    for (const RecordField& field : FIELDS)
        if (name == field.name) return FieldText(record, field);
    return std::nullopt;
}

}  // namespace script
