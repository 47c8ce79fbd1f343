/*
 * Reads a script's words by position, as they stand, as numbers or as one of a set of choices, and
 * throws a ScriptError when a word is missing, unfit or left over.
 */
#include "script/arguments.h"

namespace script {

const Word& Arguments::At(std::size_t i, const char* what) const {
    if (!Has(i)) throw ScriptError(std::string("missing ") + what);
    return words_[i];
}

std::int64_t Arguments::Number(std::size_t i, const char* what, std::int64_t minimum, std::int64_t maximum) const {
    const Word& word = At(i, what);
    // A quoted word is text even if it is all digits, so it is refused here without being parsed.
    std::optional<std::int64_t> value = word.quoted ? std::nullopt : ParseNumber(word.text);
    if (!value) throw ScriptError(std::string(what) + " must be a number, not " + word.text);
    if (*value < minimum || *value > maximum)
        throw ScriptError(std::string(what) + " " + word.text + " is outside " + std::to_string(minimum) + " to " +
                          std::to_string(maximum));
    return *value;
}

std::size_t Arguments::Choice(std::size_t i, const char* what, std::initializer_list<const char*> choices) const {
    const Word& word = At(i, what);
    std::size_t position = 0;
    std::string listed;
    for (const char* choice : choices) {
        if (!word.quoted && word.text == choice) return position;
        // Counts only choices passed over: of a, b and c, the word b returns 1, and a misfit is
        // told a|b|c.
        if (position++ != 0) listed += '|';
        listed += choice;
    }
    throw ScriptError(std::string(what) + " must be " + listed + ", not " + word.text);
}

// Called with the number of words already taken; only the first one beyond them is named.
void Arguments::End(std::size_t i) const {
    if (Has(i)) throw ScriptError("unexpected " + words_[i].text);
}

}  // namespace script
