/*
 * Holds one run of file bytes, from start_ for length_ bytes, and copies single texts out of it.
 * To refill it, call Room, read into the space it gives, then call Hold; until Hold nothing counts
 * as held, so a failed read leaves no stale bytes in use.
 */
#include "store/text_read_ahead.h"

#include <algorithm>
#include <cstring>

namespace klova {

long TextReadAhead::Copy(std::int64_t position, char* bytes, std::size_t count, Reach reach) const {
    const std::size_t held = HeldFrom(position);
    if (held == 0) {
        return reach == Reach::WHOLE_TEXT ? -1 : 0;
    }
    const char* text = bytes_.data() + (position - start_);
    const std::size_t reachable = std::min(held, count);
    const void* lineFeed = std::memchr(text, '\n', reachable);
    const std::size_t length =
        lineFeed != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lineFeed) - text) + 1 : reachable;
    // Held bytes that end before the line feed and before count may not be the whole text.
    if (reach == Reach::WHOLE_TEXT && lineFeed == nullptr && held < count) {
        return -1;
    }
    std::memcpy(bytes, text, length);
    return static_cast<long>(length);
}

char* TextReadAhead::Room() {
    length_ = 0;
    return bytes_.data();
}

void TextReadAhead::Hold(std::int64_t position, std::size_t length) {
    start_ = position;
    length_ = std::min(length, BYTES);
}

void TextReadAhead::Forget(std::int64_t from, std::int64_t to) {
    const std::int64_t end = start_ + static_cast<std::int64_t>(length_);
    if (to <= start_ || from >= end) {
        return;
    }
    // Held bytes behind the stretch go too, as one start and length cannot describe a gap: with
    // 100 to 199 held, Forget(150, 160) leaves 100 to 149.
    length_ = from > start_ ? static_cast<std::size_t>(from - start_) : 0;
}

std::size_t TextReadAhead::HeldFrom(std::int64_t position) const {
    const std::int64_t end = start_ + static_cast<std::int64_t>(length_);
    return position >= start_ && position < end ? static_cast<std::size_t>(end - position) : 0;
}

}  // namespace klova
