/*
 * Turns a given number or text into what a property's type holds, or answers an error together
 * with the given value unchanged. A text type accepts both forms; the other kinds first need a
 * number, and the boolean rule or the bounds apply after that.
 */
#include "platform/common/host/property_value.h"

#include <charconv>
#include <optional>

#include "platform/common/host/host_errors.h"

namespace platform::host {
namespace {

// A decimal number that is the whole text but for blanks around it.
std::optional<LONG> DecimalNumber(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    std::size_t last = text.find_last_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    // from_chars reads a leading minus but refuses a plus, so the plus is stepped over first.
    if (text[first] == '+') ++first;
    const char* end = text.data() + last + 1;
    LONG number = 0;
    auto [stop, error] = std::from_chars(text.data() + first, end, number);
    // Refuses what overflows a LONG and what has characters left over, such as "12a".
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

}  // namespace

PropertyResult ConvertValue(const ValueType& type, const PropertyValue& value) {
    if (type.kind == ValueKind::Text) {
        if (const LONG* number = std::get_if<LONG>(&value)) return {0, std::to_string(*number)};
        return {0, value};
    }
    std::optional<LONG> number;
    if (const LONG* given = std::get_if<LONG>(&value))
        number = *given;
    else
        number = DecimalNumber(std::get<std::string>(value));
    if (!number) return {ERR_TYPE_MISMATCH, value};
    if (type.kind == ValueKind::Boolean) return {0, *number != 0 ? LONG{-1} : LONG{0}};
    if (*number < type.minimum || *number > type.maximum) return {ERR_INVALID_PROPERTY_VALUE, value};
    return {0, *number};
}

}  // namespace platform::host
