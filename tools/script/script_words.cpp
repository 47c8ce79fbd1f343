/*
 * Splits a script line into words and reads numbers from them. SplitWords moves one index along
 * the line and lends it to ReadQuoted at an opening quote, which leaves it after the closing one,
 * so bare and quoted pieces join into one word. ParseNumber returns nothing for text that is no
 * number, so a caller can tell the two apart.
 */
#include "script/script_words.h"

#include <algorithm>
#include <cctype>

namespace script {
namespace {

// Small enough that one more step of value * base + digit stays far below 64 bits: even times 16
// it is only about 2^44.
constexpr std::uint64_t BEYOND_EVERY_RANGE = (std::uint64_t{1} << 40) + 1;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the quoted text that starts after the opening quote at i; leaves i
// after the closing quote.
void ReadQuoted(const std::string& line, std::size_t& i, std::string& out) {
    for (;;) {
        if (i >= line.size()) throw ScriptError("unterminated text");
        char c = line[i++];
        if (c == '"') return;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (i >= line.size()) throw ScriptError("unterminated text");
        char e = line[i++];
        switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'x': {
                // Both positions are checked against the line's end, so \x4 as the last characters
                // throws instead of reading past it.
                int high = i < line.size() ? HexDigit(line[i]) : -1;
                int low = i + 1 < line.size() ? HexDigit(line[i + 1]) : -1;
                if (high < 0 || low < 0) throw ScriptError("\\x needs two hexadecimal digits");
                out += static_cast<char>(high * 16 + low);
                i += 2;
                break;
            }
            default:
                throw ScriptError(std::string("unknown escape \\") + e);
        }
    }
}

}  // namespace

std::vector<Word> SplitWords(const std::string& line) {
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < line.size() && IsBlank(line[i])) ++i;
    // A # starts a comment only as the first character that is not blank; later in the line it is
    // part of a word.
    if (i == line.size() || line[i] == '#') return words;
    while (i < line.size()) {
        Word word;
        // Blanks end a word only outside quotes, so Tabs="8, 16" is one word with the text Tabs=8,
        // 16.
        while (i < line.size() && !IsBlank(line[i])) {
            if (line[i] == '"') {
                ++i;
                word.quoted = true;
                ReadQuoted(line, i, word.text);
            } else {
                word.text += line[i++];
            }
        }
        words.push_back(std::move(word));
        while (i < line.size() && IsBlank(line[i])) ++i;
    }
    return words;
}

std::optional<std::int64_t> ParseNumber(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    int base = 10;
    // The prefix counts only with something after it: a bare 0x is read as decimal and fails at
    // the x.
    if (text.size() - i > 2 && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i == text.size()) return std::nullopt;
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        int digit = HexDigit(text[i]);
        // HexDigit accepts letters whatever the base, so the second test is what rejects 1a as a
        // decimal number.
        if (digit < 0 || digit >= base) return std::nullopt;
        // A number too large for any argument stays a number, beyond every range.
        value = std::min(value * base + digit, BEYOND_EVERY_RANGE);
    }
    auto signedValue = static_cast<std::int64_t>(value);
    return negative ? -signedValue : signedValue;
}

}  // namespace script
