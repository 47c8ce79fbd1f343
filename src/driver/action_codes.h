// Host-level actions on a form of up to two controls, as the fuzzer's inputs
// and the soak's random actions give them: a sequence of actions, each one
// byte of its kind (taken modulo ACTION_KINDS) followed by its arguments.
// Numbers are little-endian; an input that ends early reads zeros. The
// fuzzer's seed-corpus builder writes the same encoding.
//
// Arguments, by kind:
//   Create       slot, mode (0 run, 1 design, b >= 2 the host mode b - 2), stored count, then for each a
//                stored-property index and a stored value
//   Destroy      slot
//   SetNumber    slot, property, element, 32-bit value
//   SetText      slot, property, element, text
//   Get          slot, property, element
//   Method       slot, small method, text
//   AddLine      window, flags (bit 0: no text, address 0), text
//   AdjustColor  window, small which, small red, small green, small blue
//   SelectRange  window, small select, 32-bit first, 32-bit last
//   Version      window
//   Message      slot, message, small wParam, 32-bit lParam, PAYLOAD_BYTES of payload
//   Key          slot, key, modifiers
//   Press, Move, Release   slot, coordinate x, coordinate y, modifiers
//   Tick         count
//   Resize       slot, coordinate width, coordinate height
//   Clear        slot
//   Fill         slot, 16-bit count, text
//   Focus        slot (2 or more: the form)
//   FileFault    call kind, count
//
// A slot is one byte, taken modulo 2. A property is one byte, taken modulo
// PROPERTY_COUNT (host/property_table.h); an element byte with its top bit set names no element. A window byte
// names: 0 or 1 the slot's control window, 2 the form, 3 no window, else the
// 16-bit handle that follows. A text is a length byte: below 0xF0 that many
// bytes follow; else a 16-bit length and one byte repeated to that length.
// A small number is a byte below 0xF0, else the 16-bit number that follows.
// A coordinate is a signed byte times 2, or for 0x80 the 16-bit number that
// follows. A message is an index into MESSAGES, or past its end the 16-bit
// number that follows. A stored value is a kind byte: 0 a 32-bit number, 1 a
// text, b >= 2 the number b - 2.
// Modifiers: bit 0 Shift, bit 1 Ctrl, bit 2 the left button (keys only).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/messages.h"

namespace driver {

// A kind's number is its place here, which the kept corpora hold: a new kind
// goes at the end, and none is moved or removed.
enum class Action : std::uint8_t {
    Create,
    Destroy,
    SetNumber,
    SetText,
    Get,
    Method,
    AddLine,
    AdjustColor,
    SelectRange,
    Version,
    Message,
    Key,
    Press,
    Move,
    Release,
    Tick,
    Resize,
    Clear,
    Fill,
    Focus,
    FileFault,
};
constexpr std::uint8_t ACTION_KINDS = static_cast<std::uint8_t>(Action::FileFault) + 1;

constexpr std::uint8_t NO_ELEMENT = 0x80;
constexpr std::uint8_t WINDOW_FORM = 2;
constexpr std::uint8_t WINDOW_NONE = 3;
constexpr std::uint8_t WINDOW_GIVEN = 4;
constexpr std::uint8_t LONG_TEXT = 0xF0;
constexpr std::uint8_t SHIFT = 1;
constexpr std::uint8_t CTRL = 2;
constexpr std::uint8_t BUTTON = 4;
constexpr std::size_t PAYLOAD_BYTES = 48;
constexpr std::uint8_t SMALL_LIMIT = 0xF0;
constexpr std::uint8_t FULL_COORDINATE = 0x80;
constexpr std::int16_t COORDINATE_SCALE = 2;
constexpr std::uint8_t STORED_NUMBER = 0;
constexpr std::uint8_t STORED_TEXT = 1;
constexpr std::uint8_t STORED_SMALL = 2;

// The messages the control or its host's default processing know, by their
// codes in the tables of view/win16.h and host/messages.h.
struct CodedMessage {
    UINT message;
    int code;
};
#define KLOVA_CODED_MESSAGE(name, number, code) CodedMessage{name, code},
constexpr CodedMessage CODED_MESSAGES[] = {KLOVA_WINDOW_MESSAGES(KLOVA_CODED_MESSAGE)
                                               KLOVA_CONTROL_MESSAGES(KLOVA_CODED_MESSAGE)};
#undef KLOVA_CODED_MESSAGE

constexpr std::size_t CodedMessageCount() {
    std::size_t count = 0;
    for (const CodedMessage& coded : CODED_MESSAGES) count += coded.code >= 0 ? 1 : 0;
    return count;
}

// The messages in the order of their codes.
constexpr std::array<UINT, CodedMessageCount()> MessagesByCode() {
    std::array<UINT, CodedMessageCount()> messages{};
    for (const CodedMessage& coded : CODED_MESSAGES)
        if (coded.code >= 0) messages[static_cast<std::size_t>(coded.code)] = coded.message;
    return messages;
}

// Each code below the count names exactly one message: no gap, none given twice.
constexpr bool CodesLeaveNoGap() {
    for (std::size_t code = 0; code < CodedMessageCount(); ++code) {
        int given = 0;
        for (const CodedMessage& coded : CODED_MESSAGES) given += coded.code == static_cast<int>(code) ? 1 : 0;
        if (given != 1) return false;
    }
    return true;
}
static_assert(CodesLeaveNoGap(), "a message code is missing or given twice: see the rule in view/win16.h");

constexpr std::array<UINT, CodedMessageCount()> MESSAGES = MessagesByCode();

// The properties a form stores, in the order the stored-property index names
// them; the kept corpora hold these indexes, so a new one goes at the end.
inline const std::vector<std::string>& StoredPropertyNames() {
    static const std::vector<std::string> names = {"MultiSelect", "HScroll", "Tabs",      "NoResize",
                                                   "ListStyle",   "CtlName", "BackColor", "FontSize"};
    return names;
}

// Writes actions in the encoding above.
class ActionWriter {
public:
    ActionWriter& Kind(Action action) { return Byte(static_cast<std::uint8_t>(action)); }
    ActionWriter& Byte(std::uint8_t value) {
        bytes_.push_back(value);
        return *this;
    }
    ActionWriter& Word(std::uint16_t value) { return Byte(value & 0xFF).Byte(value >> 8); }
    ActionWriter& Long(std::uint32_t value) { return Word(value & 0xFFFF).Word(value >> 16); }
    ActionWriter& Small(std::uint16_t value) {
        return value < SMALL_LIMIT ? Byte(static_cast<std::uint8_t>(value)) : Byte(SMALL_LIMIT).Word(value);
    }
    ActionWriter& Coordinate(std::int16_t value) {
        const int scaled = value / COORDINATE_SCALE;
        if (value % COORDINATE_SCALE == 0 && scaled >= -127 && scaled <= 127)
            return Byte(static_cast<std::uint8_t>(static_cast<std::int8_t>(scaled)));
        return Byte(FULL_COORDINATE).Word(static_cast<std::uint16_t>(value));
    }
    ActionWriter& Message(UINT message) {
        for (std::size_t i = 0; i < MESSAGES.size(); ++i)
            if (MESSAGES[i] == message) return Byte(static_cast<std::uint8_t>(i));
        return Byte(0xFF).Word(message);
    }
    ActionWriter& Text(const std::string& text) {
        if (text.size() < LONG_TEXT) {
            Byte(static_cast<std::uint8_t>(text.size()));
            bytes_.insert(bytes_.end(), text.begin(), text.end());
            return *this;
        }
        return Byte(LONG_TEXT).Word(static_cast<std::uint16_t>(text.size())).Byte(static_cast<std::uint8_t>(text[0]));
    }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace driver
