// Property values as a driver of the host gives and gets them, and the
// conversion of a given value to what a property holds.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "view/win16.h"

namespace platform::host {

// A 32-bit integer (numbers, colours, booleans as -1 and 0) or a text.
using PropertyValue = std::variant<LONG, std::string>;

// What a read answers: error 0 and the value, or the error number.
struct PropertyResult {
    WORD error = 0;
    PropertyValue value;
};

// A property as a form file holds it, restored when the control is made.
struct StoredProperty {
    std::string name;
    PropertyValue value;
};

enum class ValueKind { Text, Integer, Boolean, Enumerated };

// What a property holds; minimum and maximum bound integers and enumerations.
struct ValueType {
    ValueKind kind = ValueKind::Integer;
    LONG minimum = INT32_MIN;
    LONG maximum = INT32_MAX;
};

// The value as the property holds it: a number for a text property becomes
// its decimal text and a decimal text for a number its number (else 13, type
// mismatch); a boolean is -1 for anything but 0; an integer or enumeration
// outside its bounds is 380, an invalid property value.
PropertyResult ConvertValue(const ValueType& type, const PropertyValue& value);

}  // namespace platform::host
