// A script line read into words: bare words, and texts in double quotes with
// the escapes \" \\ \n \t and \xHH. A word may mix both, as in Tabs="8, 16".
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace script {

struct Word {
    std::string text;     // with quotes removed and escapes resolved
    bool quoted = false;  // some of it was in double quotes
};

// What is wrong with a line or an argument; the runner adds the line number.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The words of one line; none for a blank line or a comment (# first).
std::vector<Word> SplitWords(const std::string& line);

// A decimal or 0x-hexadecimal number, possibly negative; nothing when the
// word is no such number. Past 2^40 the value stays at 2^40 + 1 (or its
// negative), outside every range an argument takes.
std::optional<std::int64_t> ParseNumber(const std::string& text);

}  // namespace script
