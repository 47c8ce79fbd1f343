// The words of a command after its name, read as the command expects them;
// a word that is missing or not of the kind asked for is a script error that
// names the argument.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "script/script_words.h"

namespace script {

class Arguments {
public:
    explicit Arguments(std::span<const Word> words) : words_(words) {}

    std::size_t Count() const { return words_.size(); }
    bool Has(std::size_t i) const { return i < words_.size(); }
    const Word& At(std::size_t i, const char* what) const;

    // A number within [minimum, maximum].
    std::int64_t Number(std::size_t i, const char* what, std::int64_t minimum, std::int64_t maximum) const;
    std::int16_t Int16(std::size_t i, const char* what) const {
        return static_cast<std::int16_t>(Number(i, what, INT16_MIN, INT16_MAX));
    }
    std::int32_t Int32(std::size_t i, const char* what) const {
        return static_cast<std::int32_t>(Number(i, what, INT32_MIN, INT32_MAX));
    }
    // A 16-bit word, given signed or unsigned.
    std::uint16_t Word16(std::size_t i, const char* what) const {
        return static_cast<std::uint16_t>(Number(i, what, INT16_MIN, UINT16_MAX));
    }
    // A 32-bit value, given signed or unsigned.
    std::int32_t Long32(std::size_t i, const char* what) const {
        return static_cast<std::int32_t>(Number(i, what, INT32_MIN, UINT32_MAX));
    }
    // The word's text, quoted or not.
    const std::string& Text(std::size_t i, const char* what) const { return At(i, what).text; }
    // One of the bare words given; answers its position among them.
    std::size_t Choice(std::size_t i, const char* what, std::initializer_list<const char*> choices) const;

    // No words from position i on.
    void End(std::size_t i) const;

private:
    std::span<const Word> words_;
};

}  // namespace script
