/*
 * Turns one word of a command into a 16-bit message, scroll code or key. The three public
 * functions differ only in the table they search and in the noun used in errors; all go through
 * NamedOrNumber, which tries the names first and then reads the word as a number. The tables are
 * constant and no state is kept between calls.
 */
#include "script/names.h"

#include <span>

#include "host/messages.h"

namespace script {
namespace {

struct NamedNumber {
    const char* name;
    std::uint16_t number;
};

// The name is used twice, as text and as value, so a message added to either list can be used in
// scripts at once.
#define KLOVA_NAMED_MESSAGE(name, number, code) NamedNumber{#name, name},
constexpr NamedNumber MESSAGES[] = {KLOVA_WINDOW_MESSAGES(KLOVA_NAMED_MESSAGE)
                                        KLOVA_CONTROL_MESSAGES(KLOVA_NAMED_MESSAGE)};
#undef KLOVA_NAMED_MESSAGE

// Some names share a number, such as SB_LINEUP and SB_LINELEFT; that is harmless because the
// search goes only from name to number.
constexpr NamedNumber SCROLL_CODES[] = {
    {"SB_LINEUP", SB_LINEUP},
    {"SB_LINELEFT", SB_LINELEFT},
    {"SB_LINEDOWN", SB_LINEDOWN},
    {"SB_LINERIGHT", SB_LINERIGHT},
    {"SB_PAGEUP", SB_PAGEUP},
    {"SB_PAGELEFT", SB_PAGELEFT},
    {"SB_PAGEDOWN", SB_PAGEDOWN},
    {"SB_PAGERIGHT", SB_PAGERIGHT},
    {"SB_THUMBPOSITION", SB_THUMBPOSITION},
    {"SB_THUMBTRACK", SB_THUMBTRACK},
    {"SB_TOP", SB_TOP},
    {"SB_BOTTOM", SB_BOTTOM},
    {"SB_ENDSCROLL", SB_ENDSCROLL},
};

constexpr NamedNumber KEYS[] = {
    {"SPACE", VK_SPACE}, {"PRIOR", VK_PRIOR}, {"NEXT", VK_NEXT},   {"END", VK_END},   {"HOME", VK_HOME},
    {"LEFT", VK_LEFT},   {"UP", VK_UP},       {"RIGHT", VK_RIGHT}, {"DOWN", VK_DOWN},
};

// Names match exactly, including case, and only when unquoted.
std::uint16_t NamedOrNumber(const Arguments& arguments, std::size_t i, const char* what,
                            std::span<const NamedNumber> names) {
    const Word& word = arguments.At(i, what);
    if (!word.quoted)
        for (const NamedNumber& named : names)
            if (word.text == named.name) return named.number;
    // A word that is no number is refused here as unknown; a number outside -32768 to 65535 gets
    // the range error of Word16 instead.
    if (word.quoted || !ParseNumber(word.text)) throw ScriptError("unknown " + std::string(what) + " " + word.text);
    return arguments.Word16(i, what);
}

}  // namespace

std::uint16_t MessageArgument(const Arguments& arguments, std::size_t i) {
    return NamedOrNumber(arguments, i, "message", MESSAGES);
}

std::uint16_t ScrollCodeArgument(const Arguments& arguments, std::size_t i) {
    return NamedOrNumber(arguments, i, "scroll code", SCROLL_CODES);
}

std::uint16_t KeyArgument(const Arguments& arguments, std::size_t i) {
    return NamedOrNumber(arguments, i, "key", KEYS);
}

}  // namespace script
