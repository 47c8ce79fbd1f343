// The tab stops' target: Tabs texts and LM_SETTABSTOPS arrays of any length
// and values on a run-mode control with lines full of tabs, between paints,
// sideways scrolls, resizes, font sizes and new lines. After each step the
// invariant check runs, and the stops must be those the model below reads
// from what was given.
//
// Input: steps, each a kind byte (modulo 7) and its arguments in the
// encoding of driver/action_codes.h: 0 a Tabs text; 1 a small count, then as many
// 16-bit stops; 2 a paint; 3 a line's text; 4 HScroll (a byte, bit 0) then a
// WM_HSCROLL code byte and a 16-bit thumb; 5 a width and a height; 6 a
// FontSize byte.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "driver/action_reader.h"
#include "driver/control_invariants.h"
#include "driver/far_bytes.h"
#include "driver/klova_form.h"
#include "host/messages.h"
#include "list_file_directory.h"
#include "platform/common/user/user.h"
#include "store/control_record.h"

namespace {

namespace user = platform::user;

constexpr std::uint8_t STEP_KINDS = 7;
constexpr std::size_t TABS_TEXT_READ = 79;
constexpr std::uint8_t SCROLL_CODES = 9;
constexpr std::uint8_t MOST_POINTS = 48;
const char* const TABBED_LINES[] = {"a\tb\tc", "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\tpast every stop",
                                    "name\t12 KB\t2026-12-21\tlong enough to be scrolled sideways", ""};

// The stops in use; the record's slots past them are never read.
struct Stops {
    INT16 count = 0;
    std::array<INT16, MAX_TAB_STOPS> stops{};
    bool operator==(const Stops& other) const {
        return count == other.count && std::equal(stops.begin(), stops.begin() + count, other.stops.begin());
    }
};

Stops StopsOf(HCTL control) {
    const ControlRecord* record = DerefControlRecord(control);
    Stops stops;
    stops.count = record->TabCount;
    std::copy(std::begin(record->TabStops), std::end(record->TabStops), stops.stops.begin());
    return stops;
}

// A Tabs text as the control reads it: its first 79 characters; pieces
// between commas (runs of commas and commas at either end make none), the
// first 20 of them; each piece's number after blanks and a sign, to its
// first other character, in 16 bits.
Stops StopsOfText(const std::string& text) {
    const std::string read = text.substr(0, TABS_TEXT_READ);
    Stops stops;
    for (std::size_t from = 0; from <= read.size() && stops.count < static_cast<INT16>(MAX_TAB_STOPS);) {
        std::size_t comma = std::min(read.find(',', from), read.size());
        if (comma > from) {
            std::size_t at = read.find_first_not_of(" \t\n\r\f\v", from);
            at = std::min(at, comma);
            const bool negative = at < comma && read[at] == '-';
            if (at < comma && (read[at] == '-' || read[at] == '+')) ++at;
            std::uint16_t value = 0;
            for (; at < comma && read[at] >= '0' && read[at] <= '9'; ++at)
                value = static_cast<std::uint16_t>(value * 10 + (read[at] - '0'));
            stops.stops[static_cast<std::size_t>(stops.count++)] =
                static_cast<INT16>(negative ? static_cast<std::uint16_t>(-value) : value);
        }
        from = comma + 1;
    }
    return stops;
}

// LM_SETTABSTOPS: each stop is four times its value, in 16 bits; the Tabs
// text names them, ", " between.
Stops StopsOfArray(const std::vector<INT16>& values, std::string& text) {
    Stops stops;
    stops.count = static_cast<INT16>(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        stops.stops[i] = static_cast<INT16>(static_cast<std::uint16_t>(4 * values[i]));
        text += (i == 0 ? "" : ", ") + std::to_string(stops.stops[i]);
    }
    return stops;
}

class TabSession {
public:
    TabSession() : klova_(true, 640, 480) {
        const driver::ControlCreation made = klova_.Create(MODE_RUN, "", {10, 10, 200, 162});
        if (made.answer != 0) fuzz::Broken("no control: " + std::to_string(made.answer));
        control_ = made.control;
        for (const char* line : TABBED_LINES) AddLine(line);
    }
    ~TabSession() { klova_.Host().DestroyControl(control_); }

    void Step(driver::ActionReader& input) {
        switch (input.Byte() % STEP_KINDS) {
            case 0:
                return SetText(input.Text());
            case 1:
                return SetArray(input);
            case 2:
                user::SendMessage(Window(), WM_PAINT, 0, 0);
                return;
            case 3:
                return AddLine(input.Text());
            case 4: {
                klova_.Host().SetProperty(control_, PROPERTY_HSCROLL, std::nullopt, LONG{input.Byte() & 1 ? -1 : 0});
                const WPARAM code = input.Byte() % SCROLL_CODES;
                user::SendMessage(Window(), WM_HSCROLL, code, MAKELONG(input.Word(), 0));
                return;
            }
            case 5: {
                const INT16 width = input.Coordinate();
                const INT16 height = input.Coordinate();
                user::SetWindowPos(Window(), 0, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
                return;
            }
            default:
                klova_.Host().SetProperty(control_, "FontSize", std::nullopt, LONG{1 + input.Byte() % MOST_POINTS});
                return;
        }
    }

    void Check() const {
        const std::vector<std::string> violations = driver::ControlInvariantViolations(control_);
        if (!violations.empty()) fuzz::Broken(violations.front());
        if (!(StopsOf(control_) == expected_)) fuzz::Broken("the stops are not those given");
        const platform::host::PropertyResult tabs = klova_.Host().GetProperty(control_, PROPERTY_TABS);
        const auto* text = std::get_if<std::string>(&tabs.value);
        if (tabs.error != 0 || text == nullptr || *text != expectedText_)
            fuzz::Broken("Tabs reads back as another text than " + expectedText_);
    }

private:
    HWND Window() const { return klova_.Window(control_); }

    void AddLine(const std::string& text) { klova_.AddLine(Window(), text); }

    // A host string ends at its first NUL, as a Basic string handed to the control does.
    void SetText(std::string text) {
        text.resize(std::min(text.size(), std::strlen(text.c_str())));
        const WORD error = klova_.Host().SetProperty(control_, PROPERTY_TABS, std::nullopt, text);
        if (error != 0) fuzz::Broken("a Tabs text refused with " + std::to_string(error));
        expected_ = StopsOfText(text);
        expectedText_ = text;
    }

    void SetArray(driver::ActionReader& input) {
        const std::uint16_t count = input.Small();
        std::vector<INT16> values(count);
        for (INT16& value : values) value = static_cast<INT16>(input.Word());
        std::vector<char> bytes(values.size() * sizeof(INT16));
        if (!bytes.empty()) std::memcpy(bytes.data(), values.data(), bytes.size());
        const driver::FarBytes array(std::move(bytes));
        const LRESULT answer = user::SendMessage(Window(), LM_SETTABSTOPS, count, array.lParam());
        const bool taken = count <= MAX_TAB_STOPS;
        if (answer != (taken ? 1 : 0)) fuzz::Broken("LM_SETTABSTOPS answered " + std::to_string(answer));
        if (!taken) return;
        expectedText_.clear();
        expected_ = StopsOfArray(values, expectedText_);
    }

    driver::KlovaForm klova_;
    HCTL control_ = 0;
    Stops expected_;
    std::string expectedText_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::UseOwnListFileDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        TabSession session;
        driver::ActionReader input(data, size);
        while (!input.AtEnd()) {
            session.Step(input);
            session.Check();
        }
    }
    fuzz::ExpectNoListFiles();
    return 0;
}
