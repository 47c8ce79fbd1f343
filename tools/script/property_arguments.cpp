/*
 * Turns script words into property names and values, and prints values back in the form scripts
 * write them. ParseStoredProperty splits a word at its first equals sign and hands the right side
 * to ParsePropertyValue, which chooses between text and number by the quoted flag alone. Malformed
 * words end in a ScriptError that quotes them.
 */
#include "script/property_arguments.h"

#include "script/script_output.h"

namespace script {

PropertyName ParsePropertyName(const Word& word) {
    const std::string& text = word.text;
    const std::size_t open = text.find('(');
    if (word.quoted || text.empty() || open == 0) throw ScriptError("bad property " + text);
    if (open == std::string::npos) return PropertyName{text, std::nullopt};
    std::optional<std::int64_t> element;
    // The length leaves out both brackets: List(3) has open 4 and size 7, so one character from
    // position 5 is parsed. Without a closing bracket at the end, element stays empty and the next
    // check throws.
    if (text.back() == ')') element = ParseNumber(text.substr(open + 1, text.size() - open - 2));
    if (!element || *element < 0 || *element > UINT16_MAX) throw ScriptError("bad property element in " + text);
    return PropertyName{text.substr(0, open), static_cast<WORD>(*element)};
}

platform::host::PropertyValue ParsePropertyValue(const std::string& text, bool quoted) {
    if (quoted) return text;
    std::optional<std::int64_t> number = ParseNumber(text);
    if (!number || *number < INT32_MIN || *number > UINT32_MAX)
        throw ScriptError("a value must be a 32-bit number or a quoted text, not " + text);
    // The upper half of the unsigned range wraps to negative: 0xFFFFFFFF passes the check and is
    // stored as -1.
    return static_cast<LONG>(*number);
}

bool IsStoredPropertyWord(const Word& word) {
    const std::size_t equals = word.text.find('=');
    return equals != std::string::npos && equals > 0;
}

platform::host::StoredProperty ParseStoredProperty(const Word& word) {
    if (!IsStoredPropertyWord(word)) throw ScriptError("expected PROP=VALUE, not " + word.text);
    const std::size_t equals = word.text.find('=');
    return platform::host::StoredProperty{word.text.substr(0, equals),
                                          ParsePropertyValue(word.text.substr(equals + 1), word.quoted)};
}

std::string FormatPropertyValue(const platform::host::PropertyValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return QuoteText(*text);
    return std::to_string(std::get<LONG>(value));
}

}  // namespace script
