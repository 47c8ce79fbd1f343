/*
 * Carries out decoded actions on a form with control slots and keeps a parallel account of the
 * texts each slot's control took. Do hands an action to its handler, which reads its arguments,
 * calls the control through the host, the exports, its window or its procedure, and updates the
 * account through Accepted and ForgetLines. Check then compares the account with what the lists
 * read back. Armed faults live in faultyCall_ and faultsLeft_, which the file system's hook
 * consumes. A session begins by counting resources, and DestroyAll compares against that count at
 * the end.
 */
#include "driver/action_session.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "driver/control_invariants.h"
#include "driver/far_bytes.h"
#include "driver/input.h"
#include "driver/list_reading.h"
#include "host/control_procedure.h"
#include "host/messages.h"
#include "platform/common/user/user.h"
#include "store/control_record.h"
#include "store/line_store.h"
#include "store/list_reader.h"

using namespace klova;

namespace driver {
namespace {

namespace user = platform::user;
using Call = FaultyListFileSystem::Call;

// Indexed by the Action value, so the order must follow the enumerators. Too few names would still
// compile and leave null pointers at the end.
constexpr const char* ACTION_NAMES[ACTION_KINDS] = {
    "Create",      "Destroy",     "SetNumber", "SetText", "Get",  "Method", "AddLine",
    "AdjustColor", "SelectRange", "Version",   "Message", "Key",  "Press",  "Move",
    "Release",     "Tick",        "Resize",    "Clear",   "Fill", "Focus",  "FileFault"};

constexpr INT16 FORM_WIDTH = 640;
constexpr INT16 FORM_HEIGHT = 480;
constexpr DWORD TICK_MILLISECONDS = 50;
// GETKLOVAVERSION's buffer holds exactly the five bytes it may write.
constexpr DWORD VERSION_BYTES = 5;

// Messages whose lParam the control reads as the far address of a block.
bool TakesBlock(UINT message) {
    return message == LM_SETTABSTOPS || message == HM_GETPROPERTY || message == HM_SETPROPERTY ||
           message == HM_METHOD || message == HN_MEASUREITEM;
}

Modifiers ModifiersOf(std::uint8_t modifiers) {
    return {(modifiers & SHIFT) != 0, (modifiers & CTRL) != 0, (modifiers & BUTTON) != 0};
}

}  // namespace

const char* ActionName(Action action) {
    return ACTION_NAMES[static_cast<std::size_t>(action) % ACTION_KINDS];
}

// The library's start-up sets its library-wide values afresh, as in a process that just loaded it.
ActionSession::ActionSession() : klova_(std::make_unique<KlovaForm>(true, FORM_WIDTH, FORM_HEIGHT)) {
    // Only calls of the armed kind use up a fault: with two Write faults armed, the next two
    // writes are told to fail, and a read between them goes through uncounted. The hook holds
    // this, so the session must stay at its address.
    files_.fails = [this](Call call, std::int64_t, std::size_t) {
        if (faultsLeft_ == 0 || call != faultyCall_) return false;
        --faultsLeft_;
        return true;
    };
    // Counted with the form in place but before any control exists, so that DestroyAll's
    // comparison shows only what the controls left.
    before_ = CountPlatformResources(klova_->Host());
}

std::optional<std::string> ActionSession::DestroyAll(const std::string& listFileFolder) {
    // Disarmed first, so that the teardown runs without injected failures.
    faultsLeft_ = 0;
    for (std::size_t slot = 0; slot < SLOTS; ++slot) Destroy(slot);
    // The first entry of any kind ends the loop with a report, so the folder must hold nothing but
    // list files. A folder that cannot be opened throws.
    for (const auto& entry : std::filesystem::directory_iterator(listFileFolder))
        return "the list file " + entry.path().string() + " outlived its control";
    const PlatformResources after = CountPlatformResources(klova_->Host());
    if (after == before_) return std::nullopt;
    std::ostringstream left;
    left << "resources left: " << after << "; before: " << before_;
    return left.str();
}

// The handlers read all their arguments before they look whether the slot is empty. An action on
// an empty slot therefore takes the same bytes as on a live one, and the next action starts at the
// same place in the input.
void ActionSession::Do(Action action, ActionReader& input) {
    switch (action) {
        case Action::Create:
            return Create(input);
        case Action::Destroy:
            return Destroy(input.Byte() % SLOTS);
        case Action::SetNumber:
        case Action::SetText:
            return SetProperty(input, action == Action::SetText);
        case Action::Get:
            return GetProperty(input);
        case Action::Method:
            return Method(input);
        case Action::AddLine:
        case Action::AdjustColor:
        case Action::SelectRange:
        case Action::Version:
            return Export(action, input);
        case Action::Message:
            return Message(input);
        case Action::Key:
            return Key(input);
        case Action::Press:
        case Action::Move:
        case Action::Release:
            return Mouse(action, input);
        case Action::Tick:
            // From 50 to 400 milliseconds: a byte of 7 gives 50 * 8 = 400.
            user::AdvanceClock(TICK_MILLISECONDS * (1 + input.Byte() % 8));
            return;
        case Action::Resize:
            return Resize(input);
        case Action::Clear: {
            const std::uint8_t slot = input.Byte() % SLOTS;
            if (std::optional<HCTL> control = Control(slot)) klova_->Host().InvokeMethod(*control, METHOD_CLEAR);
            ForgetLines(slot);
            return;
        }
        case Action::Fill:
            return Fill(input);
        case Action::Focus:
            return Focus(input);
        case Action::FileFault:
            return FileFault(input);
    }
}

void ActionSession::Create(ActionReader& input) {
    const std::size_t slot = input.Byte() % SLOTS;
    const std::uint8_t modeByte = input.Byte();
    // Bytes 0 and 1 pick the two named modes, and the others pass as a raw mode number less two: 2
    // gives mode 0, 255 gives mode 253.
    const WORD mode = modeByte == 0 ? MODE_RUN : modeByte == 1 ? MODE_DESIGN : static_cast<WORD>(modeByte - 2);
    std::vector<platform::host::StoredProperty> stored;
    // Zero to three properties; the same name may come up more than once.
    for (std::uint8_t count = input.Byte() % 4; count > 0; --count) {
        const std::string& name = StoredPropertyNames()[input.Byte() % StoredPropertyNames().size()];
        stored.push_back({name, Value(input)});
    }
    // The slot's old control goes even if the creation below fails, which then leaves the slot
    // empty. Destroy returns early for an empty slot, so the texts are forgotten here in either
    // case.
    Destroy(slot);
    ForgetLines(slot);
    try {
        // The two slots start at 10 and 310, so controls 200 wide neither overlap nor leave the
        // form: 310 + 200 = 510.
        const INT16 left = static_cast<INT16>(10 + 300 * slot);
        const ControlCreation made = klova_->Create(mode, "", {left, 10, 200, 162}, stored);
        if (made.answer == 0) controls_[slot] = made.control;
    } catch (const std::invalid_argument&) {
        // The host refused a stored property before it made anything.
    }
}

// Does nothing for an empty slot, so callers need not ask first. Zeroing the handle is what marks
// the slot empty and keeps a second call from destroying the control again.
void ActionSession::Destroy(std::size_t slot) {
    if (controls_[slot] == 0) return;
    klova_->Host().DestroyControl(controls_[slot]);
    controls_[slot] = 0;
    ForgetLines(slot);
}

void ActionSession::SetProperty(ActionReader& input, bool text) {
    const std::optional<HCTL> control = Control(input.Byte());
    const WORD property = input.Byte() % PROPERTY_COUNT;
    const std::uint8_t element = input.Byte();
    // The action picks the kind of value, not the property, so a text can reach a property that
    // takes a number, and the reverse.
    const platform::host::PropertyValue value = text ? platform::host::PropertyValue(input.Text())
                                                     : platform::host::PropertyValue(static_cast<LONG>(input.Long()));
    if (!control) return;
    // With the NO_ELEMENT bit set no index is passed; otherwise the whole byte is the index.
    klova_->Host().SetProperty(*control, property,
                               (element & NO_ELEMENT) != 0 ? std::nullopt : std::optional<WORD>(element), value);
}

void ActionSession::GetProperty(ActionReader& input) {
    const std::optional<HCTL> control = Control(input.Byte());
    const WORD property = input.Byte() % PROPERTY_COUNT;
    const std::uint8_t element = input.Byte();
    if (!control) return;
    klova_->Host().GetProperty(*control, property,
                               (element & NO_ELEMENT) != 0 ? std::nullopt : std::optional<WORD>(element));
}

void ActionSession::Method(ActionReader& input) {
    const std::uint8_t slot = input.Byte() % SLOTS;
    const WORD method = input.Small();
    const std::string text = input.Text();
    const std::optional<HCTL> control = Control(slot);
    if (!control) return;
    const LONG answer = klova_->Host().InvokeMethod(*control, method, text);
    // The host's method call bypasses Export, so its lines are entered in the account here.
    if (method == METHOD_ADDITEM) Accepted(slot, answer, text.c_str());
    if (method == METHOD_CLEAR) ForgetLines(slot);
}

void ActionSession::Export(Action action, ActionReader& input) {
    // Read for all four exports, though the version call has no use for it.
    const HWND window = WindowArgument(input);
    switch (action) {
        case Action::AddLine: {
            const bool noText = (input.Byte() & 1) != 0;
            const std::string text = input.Text();
            const FarBytes address(text);
            // The text was read even if noText now replaces its address with zero, which keeps the
            // input in step.
            const INT16 answer = klova_->Exports().AddLine(window, noText ? 0 : address.Address());
            // Looked up from the window itself, since a raw window number from the input may
            // happen to be a live control's.
            if (const std::optional<std::size_t> slot = SlotOfWindow(window)) Accepted(*slot, answer, text.c_str());
            return;
        }
        case Action::AdjustColor: {
            // The casts wrap, so a word of 65535 arrives as -1.
            const auto which = static_cast<INT16>(input.Small());
            const auto red = static_cast<INT16>(input.Small());
            const auto green = static_cast<INT16>(input.Small());
            const auto blue = static_cast<INT16>(input.Small());
            klova_->Exports().AdjustColor(window, which, red, green, blue);
            return;
        }
        case Action::SelectRange: {
            const auto select = static_cast<INT16>(input.Small());
            const auto first = static_cast<LONG>(input.Long());
            const auto last = static_cast<LONG>(input.Long());
            klova_->Exports().SelectRange(window, select, first, last);
            return;
        }
        default: {
            // Braces are needed: with parentheses this line would declare a function.
            const FarBytes buffer{std::vector<char>(VERSION_BYTES)};
            klova_->Exports().GetVersion(buffer.Address());
            return;
        }
    }
}

void ActionSession::Message(ActionReader& input) {
    const std::uint8_t slot = input.Byte() % SLOTS;
    const std::optional<HCTL> control = Control(slot);
    const UINT message = input.Message();
    const WPARAM wParam = input.Small();
    LPARAM lParam = static_cast<LPARAM>(input.Long());
    // Filled for every message, though only those of TakesBlock use it, so the number of bytes
    // read does not depend on the kind of message. The extra byte stays zero and ends a text that
    // starts at byte 8.
    std::vector<char> payload(PAYLOAD_BYTES + 1);  // the last byte ends a text
    for (std::size_t i = 0; i < PAYLOAD_BYTES; ++i) payload[i] = static_cast<char>(input.Byte());
    // Creation and destruction are the host's to send, once each: the Create and Destroy actions.
    if (!control || message == WM_CREATE || message == WM_DESTROY) return;
    platform::host::ControlHost& host = klova_->Host();
    FarBytes address(std::move(payload));
    auto* const block = reinterpret_cast<std::uint8_t*>(address.Bytes().data());  // as the control leaves it
    HSZ argument = 0;
    if (TakesBlock(message)) {
        // Replaces the number read from the input, which would not be the address of a block.
        lParam = address.lParam();
        if (message == HM_METHOD) {
            // The host's method arguments: the first one, a string of its own, at byte 4.
            argument = host.HostCreateString(HIWORD(*control), reinterpret_cast<const char*>(block + 8));
            // Stored low byte first: a handle 0x01020304 puts 04 03 02 01 at bytes 4 to 7.
            for (int i = 0; i < 4; ++i) block[4 + i] = static_cast<std::uint8_t>(argument >> (8 * i));
        }
    }
    // Called directly rather than through the host's methods, so what those do around a call, such
    // as making the argument string, is done here by hand.
    const LONG answer = KLOVACTLPROC(*control, host.ControlWindow(*control), message, wParam, lParam);
    if (argument != 0) host.HostDestroyString(argument);
    // The text is taken from the block, not from the string just destroyed.
    if (message == HM_METHOD && wParam == METHOD_ADDITEM)
        Accepted(slot, answer, reinterpret_cast<const char*>(block + 8));
    if (message == HM_METHOD && wParam == METHOD_CLEAR) ForgetLines(slot);
    if (message == HM_GETPROPERTY && wParam == PROPERTY_LIST && answer == 0) {
        // The control made a string for the answer; the host would own it now.
        const HSZ made = block[0] | (block[1] << 8) | (block[2] << 16) | (static_cast<HSZ>(block[3]) << 24);
        if (host.IsString(made)) host.HostDestroyString(made);
    }
}

void ActionSession::Key(ActionReader& input) {
    const std::optional<HCTL> control = Control(input.Byte());
    const std::uint8_t keyByte = input.Byte();
    // Mostly the keys the control handles, VK_SPACE to VK_DOWN.
    const WPARAM key = keyByte < 216 ? static_cast<WPARAM>(VK_SPACE + keyByte % 9) : keyByte;
    const std::uint8_t modifiers = input.Byte();
    if (!control) return;
    PressKey(klova_->Window(*control), key, ModifiersOf(modifiers));
}

void ActionSession::Mouse(Action action, ActionReader& input) {
    const std::optional<HCTL> control = Control(input.Byte());
    // Separate statements fix which bytes are x and which are y; as arguments of one call they
    // could be read in either order.
    const INT16 x = input.Coordinate();
    const INT16 y = input.Coordinate();
    // BUTTON is masked off, so unlike in Key the input cannot set it.
    const std::uint8_t modifiers = input.Byte() & (SHIFT | CTRL);
    if (!control) return;
    const UINT message = action == Action::Press  ? WM_LBUTTONDOWN
                         : action == Action::Move ? WM_MOUSEMOVE
                                                  : WM_LBUTTONUP;
    SendMouse(klova_->Window(*control), message, POINT{x, y}, ModifiersOf(modifiers));
}

void ActionSession::Resize(ActionReader& input) {
    const std::optional<HCTL> control = Control(input.Byte());
    const INT16 width = input.Coordinate();
    const INT16 height = input.Coordinate();
    if (!control) return;
    // The zero position and window order are ignored because of the two flags. Width and height
    // may be zero or negative, as Coordinate is signed.
    user::SetWindowPos(klova_->Window(*control), 0, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
}

void ActionSession::Fill(ActionReader& input) {
    const std::uint8_t slot = input.Byte() % SLOTS;
    // At most 6000 lines: a word of 6001 gives 0.
    const std::uint16_t count = input.Word() % 6001;
    const std::string prefix = input.Text();
    Append(slot, count, prefix, true);
}

std::size_t ActionSession::AddLines(std::size_t slot, std::size_t count, const std::string& prefix) {
    return Append(slot, count, prefix, false);
}

std::size_t ActionSession::Append(std::size_t slot, std::size_t count, const std::string& prefix, bool bounded) {
    const std::optional<HCTL> control = Control(static_cast<std::uint8_t>(slot));
    if (!control) return 0;
    const HWND window = klova_->Window(*control);
    // Asked before each line, so the last one may carry the text past MOST_TEXT_BYTES. The record
    // is looked up each time instead of kept, since host memory may move between calls.
    const auto room = [&] {
        return !bounded ||
               (DerefControlRecord(*control)->ListCount < MOST_LINES && acceptedBytes_[slot] < MOST_TEXT_BYTES);
    };
    std::size_t taken = 0;
    for (; taken < count && room(); ++taken) {
        const std::string text = prefix + std::to_string(taken);
        const FarBytes address(text);
        const INT16 answer = klova_->Exports().AddLine(window, address.Address());
        Accepted(slot, answer, text.c_str());
        if (answer != 0) break;
    }
    return taken;
}

void ActionSession::Focus(ActionReader& input) {
    const std::uint8_t target = input.Byte();
    // Compared as it is, not modulo SLOTS: any larger byte, like an empty slot, sends the focus to
    // the form.
    const std::optional<HCTL> control = target < SLOTS ? Control(target) : std::nullopt;
    user::SetFocus(control ? klova_->Window(*control) : klova_->Form());
}

void ActionSession::FileFault(ActionReader& input) {
    constexpr Call KINDS[] = {Call::Open, Call::Read, Call::Write, Call::Reserve};
    // Replaces a fault still armed. The new one covers one to four calls and may stay due over
    // several actions.
    faultyCall_ = KINDS[input.Byte() % 4];
    faultsLeft_ = 1 + input.Byte() % 4;
}

std::optional<std::size_t> ActionSession::SlotOfWindow(HWND window) const {
    for (std::size_t slot = 0; slot < SLOTS; ++slot)
        if (controls_[slot] != 0 && klova_->Window(controls_[slot]) == window) return slot;
    return std::nullopt;
}

void ActionSession::ForgetLines(std::size_t slot) {
    accepted_[slot].clear();
    acceptedBytes_[slot] = 0;
}

// An answer of 0 means the line was taken; anything else leaves the account alone. The text counts
// up to its first zero byte, as the control sees it through a far address, so "ab", a zero and
// "cd" is kept as "ab" with 2 bytes.
void ActionSession::Accepted(std::size_t slot, LONG answer, const char* text) {
    if (answer != 0) return;
    accepted_[slot].emplace_back(text);
    acceptedBytes_[slot] += accepted_[slot].back().size();
}

// Takes any byte: with two slots, 2 means slot 0 and 3 means slot 1.
std::optional<HCTL> ActionSession::Control(std::uint8_t slotByte) const {
    const HCTL control = controls_[slotByte % SLOTS];
    return control != 0 ? std::optional<HCTL>(control) : std::nullopt;
}

HWND ActionSession::WindowArgument(ActionReader& input) const {
    // Not reduced modulo SLOTS, so that the remaining values can stand for the form, no window, or
    // a raw number in the next two bytes, which need not belong to any window.
    const std::uint8_t choice = input.Byte();
    if (choice < SLOTS) return controls_[choice] != 0 ? klova_->Window(controls_[choice]) : 0;
    if (choice == WINDOW_FORM) return klova_->Form();
    if (choice == WINDOW_NONE) return 0;
    return input.Word();
}

platform::host::PropertyValue ActionSession::Value(ActionReader& input) {
    const std::uint8_t kind = input.Byte();
    if (kind == STORED_NUMBER) return static_cast<LONG>(input.Long());
    if (kind == STORED_TEXT) return input.Text();
    // The kind byte carries the number itself: STORED_SMALL + 3 gives 3.
    return LONG{kind - STORED_SMALL};
}

std::optional<std::string> ActionSession::Check(ReadBack readBack) {
    // The check reads the list file; a fault still due waits for the next action.
    const int faultsDue = faultsLeft_;
    faultsLeft_ = 0;
    const bool readsLines = readBack != ReadBack::None;
    std::optional<std::string> found;
    std::vector<std::string> texts;
    for (std::size_t slot = 0; slot < SLOTS && !found; ++slot) {
        if (controls_[slot] == 0) continue;
        // Clears texts before filling it, so one vector serves all slots. Where violations are
        // found it may be incomplete, hence they are looked at first.
        const std::vector<std::string> violations =
            ControlInvariantViolations(controls_[slot], readsLines ? &texts : nullptr);
        if (!violations.empty()) {
            found = violations.front();
        } else if (readsLines && texts.size() != accepted_[slot].size()) {
            found = "the list holds " + std::to_string(texts.size()) + " lines, " +
                    std::to_string(accepted_[slot].size()) + " were accepted";
        } else if (readsLines) {
            // This form of mismatch takes the second range to be as long as the first, which the
            // comparison of sizes above ensures.
            const auto changed = std::mismatch(texts.begin(), texts.end(), accepted_[slot].begin());
            if (changed.first != texts.end())
                found = "line " + std::to_string(changed.first - texts.begin()) + " changed";
            else if (readBack == ReadBack::ListFileAndReader)
                found = CheckReader(slot);
        }
    }
    faultsLeft_ = faultsDue;
    return found;
}

// The programs read a list through the store's reader, which gives each
// text up to its first line feed (a line given with one keeps it): it must
// agree with what was accepted.
std::optional<std::string> ActionSession::CheckReader(std::size_t slot) const {
    const ControlRecord* record = DerefControlRecord(controls_[slot]);
    // Without a store there is nothing to read, and Check has already found the account empty too.
    if (record == nullptr || !HasLineStore(*record)) return std::nullopt;
    const std::vector<std::string>& lines = accepted_[slot];
    // Without a line feed find gives npos and substr keeps the whole text; "ab\ncd" gives "ab".
    auto asRead = [&](std::size_t line) { return std::string_view(lines[line]).substr(0, lines[line].find('\n')); };
    std::size_t next = 0;
    bool same = true;
    ListReader reader(*record);
    const bool read = reader.ReadTexts(0, reader.LineCount() - 1, [&](std::string_view text) {
        // The bound is tested first, as asRead would index past the end if the reader gave too
        // many lines. next moves on only after a match, so it stays at the number of the first
        // line that differs.
        same = next < lines.size() && text == asRead(next);
        return same && ++next > 0;
    });
    // Asked before read, since stopping at a difference may itself make ReadTexts answer false.
    if (!same) return "the reader gives line " + std::to_string(next) + " another text";
    if (!read || next != lines.size()) return "the reader gives " + std::to_string(next) + " lines";
    if (!lines.empty())
        for (std::size_t line : {std::size_t{0}, lines.size() / 2, lines.size() - 1})
            if (reader.LineText(static_cast<LONG>(line)) != asRead(line))
                return "the reader gives line " + std::to_string(line) + " another text alone";
    LONG after = -1;
    for (const LineRange& range : SelectedRanges(controls_[slot])) {
        if (range.first <= after || range.last < range.first || range.last >= static_cast<LONG>(lines.size()))
            return std::string("the selected ranges are out of order or past the list");
        after = range.last;
    }
    return std::nullopt;
}

}  // namespace driver
