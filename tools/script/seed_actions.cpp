/*
 * Translates script arguments into the bytes of fuzzer actions without running a control. What is
 * written goes through one ActionWriter in call order, so the order of the chained calls is the
 * layout of an action. NewSlot and Use set the current slot, which Message and Mouse then write as
 * their target.
 */
#include "script/seed_actions.h"

#include <algorithm>
#include <cctype>

#include "host/property_table.h"
#include "script/script_words.h"

namespace script {
namespace {

// The property's number by its name in any case; 0 for a name no property has.
std::uint8_t PropertyNumber(const std::string& name) {
    for (std::uint8_t number = 0; number < PROPERTY_COUNT; ++number) {
        const std::string_view known = PROPERTY_NAMES[number];
        if (std::equal(known.begin(), known.end(), name.begin(), name.end(),
                       [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
            return number;
    }
    return 0;
}

}  // namespace

// Slots go 0, 1, 0 and so on, so a third control shares slot 0 with the first. Only unnamed
// controls raise created_: the first two are recorded as Klova1 and Klova2.
std::uint8_t SeedActions::NewSlot(const std::string& name) {
    current_ = next_;
    next_ = (next_ + 1) % 2;
    slots_[name.empty() ? "Klova" + std::to_string(++created_) : name] = current_;
    return current_;
}

std::uint8_t SeedActions::SlotOf(const std::string& name) const {
    const auto found = slots_.find(name);
    return found != slots_.end() ? found->second : current_;
}

void SeedActions::Message(UINT message, WPARAM wParam, std::uint32_t lParam, const std::vector<std::uint8_t>& payload) {
    out_.Kind(driver::Action::Message).Byte(current_).Message(message).Small(wParam).Long(lParam);
    // A payload longer than PAYLOAD_BYTES is cut, which keeps the action's length fixed.
    for (std::size_t i = 0; i < driver::PAYLOAD_BYTES; ++i) out_.Byte(i < payload.size() ? payload[i] : 0);
}

void SeedActions::Mouse(driver::Action action, const Arguments& arguments) {
    out_.Kind(action).Byte(current_).Coordinate(arguments.Int16(0, "x")).Coordinate(arguments.Int16(1, "y"));
    out_.Byte(Modifiers(arguments, 2));
}

void SeedActions::StoredValue(const std::string& text) {
    const auto number = ParseNumber(text);
    // A number that still fits a byte after STORED_SMALL is added takes that one byte. Larger and
    // negative ones take a tag and 32 bits.
    if (number && *number >= 0 && *number < 256 - driver::STORED_SMALL) {
        out_.Byte(static_cast<std::uint8_t>(*number + driver::STORED_SMALL));
    } else if (number) {
        out_.Byte(driver::STORED_NUMBER).Long(static_cast<std::uint32_t>(*number));
    } else {
        out_.Byte(driver::STORED_TEXT).Text(text);
    }
}

std::pair<std::uint8_t, std::uint8_t> SeedActions::PropertyAndElement(const std::string& word) {
    const std::size_t open = word.find('(');
    if (open == std::string::npos) return {PropertyNumber(word), driver::NO_ELEMENT};
    // For List(3) this parses the 3. Text that is no number counts as element 0, and the mask
    // keeps seven bits, so 130 becomes 2.
    const auto element = ParseNumber(word.substr(open + 1, word.size() - open - 2)).value_or(0);
    return {PropertyNumber(word.substr(0, open)), static_cast<std::uint8_t>(element & 0x7F)};
}

std::uint8_t SeedActions::Modifiers(const Arguments& arguments, std::size_t from) {
    std::uint8_t modifiers = 0;
    for (std::size_t i = from; i < arguments.Count(); ++i) {
        const std::string& word = arguments.Text(i, "modifier");
        modifiers |= word == "shift" ? driver::SHIFT : word == "ctrl" ? driver::CTRL : driver::BUTTON;
    }
    return modifiers;
}

void NoActions(SeedActions&, const Arguments&) {}

}  // namespace script
