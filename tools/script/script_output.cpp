/*
 * Formats values for a script's answers. QuoteText escapes quotes, backslashes and whatever is not
 * printable ASCII, so a quoted text stays on one line; ShortestFloat leaves the choice of digits
 * to std::to_chars.
 */
#include "script/script_output.h"

#include <charconv>
#include <cstdio>

namespace script {

std::string QuoteText(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative; the unsigned copy makes 0xE9
        // print as \xE9.
        auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20 || byte >= 0x7F) {
                    // Backslash, x, two digits and the closing zero fill the five characters
                    // exactly.
                    char escaped[5];
                    std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string ShortestFloat(float value) {
    char digits[32];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, end);
}

}  // namespace script
