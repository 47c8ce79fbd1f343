// Property names and values as scripts write them: PROP or PROP(INDEX), a
// value that is a number or a quoted text, and PROP=VALUE for a property
// stored with the form.
#pragma once

#include <optional>
#include <string>

#include "platform/common/host/property_value.h"
#include "script/script_words.h"

namespace script {

struct PropertyName {
    std::string name;
    std::optional<WORD> element;  // the element of a property array
};

PropertyName ParsePropertyName(const Word& word);
// A quoted word is a text, else a number (32 bits, given signed or unsigned).
platform::host::PropertyValue ParsePropertyValue(const std::string& text, bool quoted);
bool IsStoredPropertyWord(const Word& word);
platform::host::StoredProperty ParseStoredProperty(const Word& word);
// A value as get prints it: a number in decimal, a text in quotes.
std::string FormatPropertyValue(const platform::host::PropertyValue& value);

}  // namespace script
