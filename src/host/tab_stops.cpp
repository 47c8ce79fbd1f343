// Tab stops, set from the Tabs text ("8, 16, 24") or from an array of
// numbers by LM_SETTABSTOPS, which also writes the Tabs text.
#include "host/tab_stops.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace klova {

namespace {

constexpr std::size_t TABS_TEXT_BYTES = 80;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Leading white space, an optional sign, then decimal digits up to the first
// other character, in 16-bit arithmetic; no digits gives 0.
INT16 PieceValue(const char* piece) {
    while (IsBlank(*piece)) ++piece;
    bool negative = *piece == '-';
    if (*piece == '-' || *piece == '+') ++piece;
    WORD value = 0;
    for (; *piece >= '0' && *piece <= '9'; ++piece) value = static_cast<WORD>(value * 10 + (*piece - '0'));
    return static_cast<INT16>(negative ? static_cast<WORD>(-value) : value);
}

// The stops from the array; answers the Tabs text that shows them.
// Kept as is: each stop is 4 times its value in the array, in 16 bits, while
// the Tabs text sets the stops to its numbers unchanged.
std::string StoreTabStopArray(ControlRecord& record, WPARAM count, LPARAM lParam) {
    record.TabCount = static_cast<INT16>(count);
    record.TabsChanged = 1;
    const auto* values =
        count == 0 ? nullptr : static_cast<const INT16*>(MapSL(static_cast<SEGPTR>(lParam), count * sizeof(INT16)));
    for (WORD i = 0; i < MAX_TAB_STOPS; ++i)
        record.TabStops[i] = i < count ? static_cast<INT16>(static_cast<WORD>(4 * values[i])) : INT16{0};

    std::string text;
    for (WORD i = 0; i < count; ++i) {
        char number[16];
        std::snprintf(number, sizeof number, i + 1 < count ? "%d, " : "%d", record.TabStops[i]);
        text += number;
    }
    return text;
}

}  // namespace

void SetTabsText(ControlRecord& record, LPARAM lParam) {
    record.TabsChanged = 1;
    // Only the first 79 characters of a longer text count.
    char text[TABS_TEXT_BYTES];
    std::strncpy(text, MapSLString(static_cast<SEGPTR>(lParam)), TABS_TEXT_BYTES - 1);
    text[TABS_TEXT_BYTES - 1] = '\0';
    if (text[0] == '\0') {
        record.TabCount = 0;
        for (WORD i = 0; i < MAX_TAB_STOPS; ++i) record.TabStops[i] = 0;
        return;
    }
    // A run of commas is one separator and leading or trailing commas make no
    // piece; pieces past the 20th do not count.
    INT16 count = 0;
    for (char* piece = std::strtok(text, ","); piece != nullptr && count < MAX_TAB_STOPS;
         piece = std::strtok(nullptr, ","))
        record.TabStops[count++] = PieceValue(piece);
    record.TabCount = count;
}

LONG SetTabStopArray(ControlRef control, WPARAM count, LPARAM lParam) {
    const std::string text = StoreTabStopArray(control.Record(), count, lParam);
    if (control->Tabs != 0) HostDestroyString(control->Tabs);
    const HSZ tabs = HostCreateString(HIWORD(control.Handle()), text.c_str());
    control->Tabs = tabs;
    return 1;
}

}  // namespace klova
