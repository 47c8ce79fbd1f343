#pragma once

#include <string_view>

#include "host/model_tables.h"

namespace klova {

// Lays bytes out one after the other, little-endian, as a linker lays out a
// data segment, and answers the position of what it lays.
class SegmentWriter {
public:
    explicit constexpr SegmentWriter(DataSegmentImage& image) : image_(image) {}

    constexpr WORD Position() const { return image_.size; }
    constexpr WORD Byte(DWORD v) {
        WORD at = image_.size;
        image_.bytes[image_.size++] = static_cast<BYTE>(v);
        return at;
    }
    constexpr WORD Word(DWORD v) {
        WORD at = Byte(v & 0xFF);
        Byte((v >> 8) & 0xFF);
        return at;
    }
    constexpr WORD Dword(DWORD v) {
        WORD at = Word(v & 0xFFFF);
        Word(v >> 16);
        return at;
    }
    constexpr WORD Text(std::string_view text) {
        WORD at = image_.size;
        for (char c : text) Byte(static_cast<BYTE>(c));
        Byte(0);
        return at;
    }
    constexpr void Zeros(WORD count) {
        for (WORD i = 0; i < count; ++i) Byte(0);
    }

private:
    DataSegmentImage& image_;
};

}  // namespace klova
