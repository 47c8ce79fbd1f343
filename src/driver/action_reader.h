// Reads actions in the encoding of action_codes.h; past its end
// every read gives zeros.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "driver/action_codes.h"

namespace driver {

// Turns a borrowed byte buffer into action arguments. Each typed read is built on Byte, which
// alone moves the shared position, so the order of calls decides what a byte means. The buffer is
// not copied and must outlive the reader.
class ActionReader {
public:
    ActionReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool AtEnd() const { return next_ >= size_; }
    Action Kind() { return static_cast<Action>(Byte() % ACTION_KINDS); }
    std::uint8_t Byte() { return next_ < size_ ? data_[next_++] : 0; }
    std::uint16_t Word() {
        // A statement of its own, since | fixes no order for its operands: bytes 34 12 give
        // 0x1234.
        const std::uint8_t low = Byte();
        return static_cast<std::uint16_t>(low | (Byte() << 8));
    }
    std::uint32_t Long() {
        const std::uint16_t low = Word();
        return low | (static_cast<std::uint32_t>(Word()) << 16);
    }
    std::uint16_t Small() {
        const std::uint8_t value = Byte();
        // A first byte of SMALL_LIMIT or more is dropped.
        return value < SMALL_LIMIT ? value : Word();
    }
    std::int16_t Coordinate() {
        const std::uint8_t value = Byte();
        if (value == FULL_COORDINATE) return static_cast<std::int16_t>(Word());
        // Signed before scaling, so high bytes give negative coordinates.
        return static_cast<std::int16_t>(static_cast<std::int8_t>(value) * COORDINATE_SCALE);
    }
    UINT Message() {
        const std::uint8_t index = Byte();
        return index < MESSAGES.size() ? MESSAGES[index] : Word();
    }
    std::string Text() {
        const std::uint8_t length = Byte();
        // The length byte is only a marker here.
        if (length >= LONG_TEXT) {
            const std::uint16_t repeated = Word();
            return std::string(repeated, static_cast<char>(Byte()));
        }
        std::string text;
        for (std::uint8_t i = 0; i < length; ++i) text.push_back(static_cast<char>(Byte()));
        return text;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
};

}  // namespace driver
