// The generated input every benchmark fills its list with: line i reads
// "line 0001234 some sample text of about forty bytes" for i = 1234. The
// number is counted up in place, so making a line costs next to nothing and
// the fill times measure the lists, not the generator.
#pragma once

#include <cstddef>

class SampleText {
public:
    static constexpr std::size_t LENGTH = 50;

    // The text of line 0.
    SampleText() = default;
    // The text of the given line.
    explicit SampleText(long line) { SetLine(line); }

    const char* Text() const { return text_; }
    std::size_t Length() const { return LENGTH; }

    void SetLine(long line) {
        for (std::size_t digit = DIGITS; digit > 0; --digit) {
            text_[NUMBER_AT + digit - 1] = static_cast<char>('0' + line % 10);
            line /= 10;
        }
    }

    // Moves on to the next line's text.
    void Next() {
        std::size_t digit = NUMBER_AT + DIGITS;
        while (digit > NUMBER_AT && text_[digit - 1] == '9') {
            text_[--digit] = '0';
        }
        if (digit > NUMBER_AT) {
            ++text_[digit - 1];
        }
    }

private:
    static constexpr std::size_t NUMBER_AT = 5;
    static constexpr std::size_t DIGITS = 7;

    char text_[LENGTH + 1] = "line 0000000 some sample text of about forty bytes";
};
