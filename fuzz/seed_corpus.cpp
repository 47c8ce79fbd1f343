// Builds the control target's seed corpus from klova-script scripts: each
// script becomes one input, each command turned into the fuzzer's actions by
// the seed its row in the command tables gives (script/commands.h); and adds
// seeds of its own for what the scripts reach little.
//
//     klova_seed_corpus OUTPUT_DIRECTORY SCRIPT...
//
// A script's `load FILE` reads FILE beside the script's data/ folder.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "driver/action_codes.h"
#include "host/messages.h"
#include "script/commands.h"
#include "script/script_words.h"

namespace {

using driver::Action;
using driver::ActionWriter;

// Seeds of the builder's own, for what the test scripts reach little: odd
// tab stops, every key and click in each selection mode, drags that scroll,
// faults of each kind of list-file call, every scroll code, every property.
class BuiltInSeeds {
public:
    // The map's keys become file names in main, so each must be unique; the mode or kind number
    // keeps the names made in the loops apart.
    static std::map<std::string, std::vector<std::uint8_t>> All() {
        std::map<std::string, std::vector<std::uint8_t>> seeds;
        seeds["builtin-tabs"] = Tabs();
        for (std::uint8_t mode = 0; mode < 3; ++mode) {
            seeds["builtin-keys-mode" + std::to_string(mode)] = Keys(mode);
            seeds["builtin-mouse-mode" + std::to_string(mode)] = Mouse(mode);
        }
        for (std::uint8_t kind = 0; kind < 4; ++kind)
            seeds["builtin-faults-call" + std::to_string(kind)] = Faults(kind);
        seeds["builtin-scrolling"] = Scrolling();
        seeds["builtin-properties"] = Properties();
        return seeds;
    }

private:
    // The seeds write to this slot; Properties alone adds a second control, in slot 1.
    static constexpr std::uint8_t SLOT = 0;
    static constexpr std::uint8_t MULTISELECT_INDEX = 0;  // in StoredPropertyNames
    static constexpr std::uint8_t HSCROLL_INDEX = 1;

    // A run-mode control in the slot, its MultiSelect stored, with lines.
    static ActionWriter Filled(std::uint8_t mode, std::uint16_t lines, const std::string& prefix) {
        // The byte order follows the Create encoding: slot, mode 0 for run, then a stored count of
        // 2, which must match the index and value pairs written next.
        ActionWriter out;
        out.Kind(Action::Create).Byte(SLOT).Byte(0).Byte(2);
        // A stored value's kind byte from STORED_SMALL up carries the number itself: mode 2 is
        // written as 4 and read as 4 - 2.
        out.Byte(MULTISELECT_INDEX).Byte(static_cast<std::uint8_t>(mode + driver::STORED_SMALL));
        // -1 does not fit the short form, which holds only small non-negative numbers, so HScroll
        // takes the full 32-bit form.
        out.Byte(HSCROLL_INDEX).Byte(driver::STORED_NUMBER).Long(0xFFFFFFFF);
        out.Kind(Action::Fill).Byte(SLOT).Word(lines).Text(prefix);
        out.Kind(Action::Focus).Byte(SLOT);
        return out;
    }
    // The payload is padded with zeros to PAYLOAD_BYTES even when none is given. A shorter one
    // would make the reader take the next action's bytes as payload and misread the rest of the
    // seed. wParam is cut to 16 bits.
    static void Send(ActionWriter& out, UINT message, WPARAM wParam, std::uint32_t lParam = 0,
                     const std::vector<std::uint8_t>& payload = {}) {
        out.Kind(Action::Message).Byte(SLOT).Message(message).Small(static_cast<std::uint16_t>(wParam)).Long(lParam);
        for (std::size_t i = 0; i < driver::PAYLOAD_BYTES; ++i) out.Byte(i < payload.size() ? payload[i] : 0);
    }
    static void SetText(ActionWriter& out, WPARAM property, const std::string& text) {
        out.Kind(Action::SetText)
            .Byte(SLOT)
            .Byte(static_cast<std::uint8_t>(property))
            .Byte(driver::NO_ELEMENT)
            .Text(text);
    }
    // An element below 0x80 is an index; NO_ELEMENT, with its top bit set, addresses the property
    // as a whole.
    static void SetNumber(ActionWriter& out, WPARAM property, std::uint8_t element, std::uint32_t value) {
        out.Kind(Action::SetNumber).Byte(SLOT).Byte(static_cast<std::uint8_t>(property)).Byte(element).Long(value);
    }
    static void Get(ActionWriter& out, WPARAM property, std::uint8_t element) {
        out.Kind(Action::Get).Byte(SLOT).Byte(static_cast<std::uint8_t>(property)).Byte(element);
    }
    // Fits Press, Move and Release only, since these share one argument layout.
    static void Mouse(ActionWriter& out, Action action, std::int16_t x, std::int16_t y, std::uint8_t modifiers = 0) {
        out.Kind(action).Byte(SLOT).Coordinate(x).Coordinate(y).Byte(modifiers);
    }

    static std::vector<std::uint8_t> Tabs() {
        ActionWriter out = Filled(2, 40, "a\tbb\tccc\td ");
        // By the rules modelled in StopsOfText, the second text gives three stops, -3, 12 and 0:
        // the empty piece is skipped, and "abc" has no digits. The third has 22 pieces, of which
        // 20 count. The twenty nines wrap in 16 bits to -1, and 65536 wraps to 0.
        for (const char* text :
             {"8, 16, 24", " -3,,+12x, abc ,", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22",
              "99999999999999999999", ",,,", "32767, 65536", ""}) {
            SetText(out, PROPERTY_TABS, text);
            Send(out, WM_PAINT, 0);
            Get(out, PROPERTY_TABS, driver::NO_ELEMENT);
        }
        // Twenty is the most stops taken, so 21 tries the refusal and 0 the empty array. The
        // payload's little-endian words are 10, 20, 32767 and -32768; each stop is four times its
        // word in 16 bits, giving 40, 80, -4 and 0.
        for (WPARAM count : {3, 20, 21, 0}) {
            Send(out, LM_SETTABSTOPS, count, 0, {10, 0, 20, 0, 0xFF, 0x7F, 0, 0x80});
            Send(out, WM_PAINT, 0);
        }
        // The horizontal codes run without a gap from 0 to 8; 40 is the thumb position in lParam's
        // low word.
        for (WPARAM code = SB_LINELEFT; code <= SB_ENDSCROLL; ++code) Send(out, WM_HSCROLL, code, 40);
        return out.Bytes();
    }

    static std::vector<std::uint8_t> Keys(std::uint8_t mode) {
        // 5010 lines is also the total Faults asks for around its block rollover: 4998 plus four
        // fills of 3.
        ActionWriter out = Filled(mode, 5010, "line ");
        // Eight modifier values cover each mix of Shift, Ctrl and the left button. A key byte is
        // an offset from VK_SPACE, so 0 to 8 run from Space through the paging keys, End and Home
        // to the arrows.
        for (std::uint8_t modifiers = 0; modifiers < 8; ++modifiers)
            for (std::uint8_t key = 0; key < 9; ++key) out.Kind(Action::Key).Byte(SLOT).Byte(key).Byte(modifiers);
        out.Kind(Action::Key).Byte(SLOT).Byte(0xFF).Byte(0);  // a key the control does not handle
        Get(out, PROPERTY_LISTINDEX, driver::NO_ELEMENT);
        // 0x7F is the largest index an element byte can hold.
        for (std::uint8_t element : {0, 1, 5, 0x7F}) Get(out, PROPERTY_SELECTED, element);
        return out.Bytes();
    }

    static std::vector<std::uint8_t> Mouse(std::uint8_t mode) {
        ActionWriter out = Filled(mode, 5010, "row ");
        // Only Shift and Ctrl vary here, because the button bit applies to keys alone. Each press
        // is released at the same point, so no click starts inside an unfinished drag.
        for (std::uint8_t modifiers = 0; modifiers < 4; ++modifiers)
            for (std::int16_t y : {4, 40, 90, 150, 400}) {
                Mouse(out, Action::Press, 20, y, modifiers);
                Mouse(out, Action::Release, 20, y, modifiers);
            }
        // Drags that leave the window below and above, held while time passes.
        for (std::int16_t away : {400, -60}) {
            Mouse(out, Action::Press, 20, 30);
            Mouse(out, Action::Move, 20, away);
            for (int i = 0; i < 4; ++i) out.Kind(Action::Tick).Byte(7);
            // The pointer comes back before the release, so the drag also has to follow a return
            // from outside the window.
            Mouse(out, Action::Move, 20, 60);
            Mouse(out, Action::Release, 20, 60);
        }
        // No action kind stands for a double click, so the message is sent directly; its lParam
        // packs y 40 (0x28) above x 20 (0x14).
        Send(out, WM_LBUTTONDBLCLK, 0, 0x00280014);
        Send(out, WM_CANCELMODE, 0);
        return out.Bytes();
    }

    // Long lines, so that the write-behind buffer is written out and space
    // reserved ahead while faults are due; then a block rollover that fails.
    static std::vector<std::uint8_t> Faults(std::uint8_t kind) {
        ActionWriter out = Filled(2, 100, "x");
        for (std::uint8_t count = 1; count <= 4; ++count) {
            // The fault is set before the work of its round, so that it can fall due in the fill,
            // the reads, the selection or the paint.
            out.Kind(Action::FileFault).Byte(kind).Byte(count - 1);
            // A text of 0xF0 characters or more is stored as a length and one repeated byte, so
            // these 2000 characters take four bytes in the seed, but must all be the same. The
            // letter moves from b to e over the rounds.
            out.Kind(Action::Fill).Byte(SLOT).Word(150).Text(std::string(2000, static_cast<char>('a' + count)));
            Get(out, PROPERTY_LIST, 3);
            SetNumber(out, PROPERTY_SELECTED, 4, 0xFFFFFFFF);
            // SelectRange takes a window byte, not a slot; 0 names slot 0's control window, so
            // SLOT serves for both.
            out.Kind(Action::SelectRange).Byte(SLOT).Small(1).Long(0).Long(200);
            Send(out, WM_PAINT, 0);
        }
        out.Kind(Action::Clear).Byte(SLOT);
        // Stops just short of the rollover, so that the small fills below cross it while a fault
        // is pending: the first asks for lines up to 5001.
        out.Kind(Action::Fill).Byte(SLOT).Word(4998).Text("r");
        for (std::uint8_t count = 1; count <= 4; ++count) {
            out.Kind(Action::FileFault).Byte(kind).Byte(count - 1);
            out.Kind(Action::Fill).Byte(SLOT).Word(3).Text("over ");
            out.Kind(Action::Key).Byte(SLOT).Byte(VK_END - VK_SPACE).Byte(1);  // Shift+End: a range over both blocks
            out.Kind(Action::Key).Byte(SLOT).Byte(VK_HOME - VK_SPACE).Byte(0);
            Mouse(out, Action::Press, 10, 100);
            Mouse(out, Action::Release, 10, 100);
        }
        // This fault is set right before a clear; the added line, second clear and refill then use
        // the control after it.
        out.Kind(Action::FileFault).Byte(kind).Byte(0);
        out.Kind(Action::Clear).Byte(SLOT);
        out.Kind(Action::AddLine).Byte(SLOT).Byte(0).Text("after the clear");
        out.Kind(Action::Clear).Byte(SLOT);
        out.Kind(Action::Fill).Byte(SLOT).Word(20).Text("again ");
        return out.Bytes();
    }

    static std::vector<std::uint8_t> Scrolling() {
        ActionWriter out = Filled(1, 11000, "scrolled ");
        // The thumbs include the largest signed and unsigned 16-bit values, both past the 11000
        // lines.
        for (std::uint16_t thumb : {0, 100, 32767, 65535})
            for (WPARAM code = SB_LINEUP; code <= SB_ENDSCROLL; ++code) Send(out, WM_VSCROLL, code, thumb);
        Send(out, LM_SETOPTIONS, 1);
        // Rows run from 0 to 10999, so these are the first row, one near the end, one just past
        // it, -1 and the lowest 32-bit number.
        for (std::uint32_t top : {0u, 10995u, 11000u, 0xFFFFFFFFu, 0x80000000u}) {
            SetNumber(out, PROPERTY_TOPINDEX, driver::NO_ELEMENT, top);
            Send(out, WM_PAINT, 0);
        }
        Send(out, LM_CLEAROPTIONS, 1);
        // The first pair spells out its type so the bare braces after it can convert. Sizes go
        // from tiny to large to empty, then to an ordinary one, with a paint at each.
        for (auto [width, height] : {std::pair<std::int16_t, std::int16_t>{40, 12}, {600, 400}, {0, 0}, {200, 162}}) {
            out.Kind(Action::Resize).Byte(SLOT).Coordinate(width).Coordinate(height);
            Send(out, WM_PAINT, 0);
        }
        return out.Bytes();
    }

    static std::vector<std::uint8_t> Properties() {
        ActionWriter out = Filled(0, 30, "p");
        out.Kind(Action::Create).Byte(1).Byte(1).Byte(0);  // a design-mode control beside it
        // Both list items must have the same type, hence the typed 1. The helpers above write only
        // to SLOT, so the actions are spelled out here.
        for (std::uint8_t slot : {SLOT, std::uint8_t{1}})
            for (std::uint8_t property = 0; property < PROPERTY_COUNT; ++property) {
                out.Kind(Action::Get).Byte(slot).Byte(property).Byte(driver::NO_ELEMENT);
                out.Kind(Action::Get).Byte(slot).Byte(property).Byte(2);
                // Each property gets each value whatever its own type, and later properties meet
                // the state that earlier sets left.
                for (std::uint32_t value : {0u, 1u, 2u, 0xFFFFFFFFu, 99999u})
                    out.Kind(Action::SetNumber).Byte(slot).Byte(property).Byte(driver::NO_ELEMENT).Long(value);
                out.Kind(Action::SetNumber).Byte(slot).Byte(property).Byte(3).Long(7);
                out.Kind(Action::SetText).Byte(slot).Byte(property).Byte(driver::NO_ELEMENT).Text("Three D");
            }
        return out.Bytes();
    }
};

void WriteSeed(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    // Binary mode keeps newline bytes in the seed from being translated on Windows; an existing
    // file is replaced.
    std::ofstream seed(path, std::ios::binary);
    seed.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

// Returns 2 for bad usage and 1 at the first script that cannot be opened or has a faulty line.
// Seeds of earlier scripts stay written by then, while the built-in ones come only after all
// scripts succeed.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: klova_seed_corpus OUTPUT_DIRECTORY SCRIPT...\n");
        return 2;
    }
    const std::filesystem::path output = argv[1];
    std::filesystem::create_directories(output);
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path scriptPath = argv[i];
        std::ifstream script(scriptPath);
        if (!script) {
            std::fprintf(stderr, "klova_seed_corpus: cannot read %s\n", argv[i]);
            return 1;
        }
        // A new builder for each script keeps one script's actions out of the next one's seed.
        script::SeedActions seed(scriptPath.parent_path() / "data");
        std::string line;
        int number = 0;
        while (std::getline(script, line)) {
            // Counted before blank lines are skipped, so that an error names the line as an editor
            // shows it.
            ++number;
            try {
                // The arguments are a span over this vector, so it has to outlive the seed call.
                const std::vector<script::Word> words = script::SplitWords(line);
                if (words.empty()) continue;
                const script::Command* command = script::FindCommand(words[0].text);
                // A word that names no command gives no actions, as the runner would refuse it.
                if (command != nullptr)
                    command->seed(seed, script::Arguments(std::span<const script::Word>(words).subspan(1)));
            } catch (const script::ScriptError& error) {
                std::fprintf(stderr, "%s:%d: %s\n", argv[i], number, error.what());
                return 1;
            }
        }
        // The name drops folder and extension, so scripts given together need different stems to
        // keep separate seeds.
        WriteSeed(output / scriptPath.stem(), seed.Bytes());
    }
    for (const auto& [name, bytes] : BuiltInSeeds::All()) WriteSeed(output / name, bytes);
    return 0;
}
