// Builds the control target's seed corpus from klova-script scripts: each
// script becomes one input, its commands turned into the fuzzer's actions
// (commands that only look at a control are left out); and adds seeds of its
// own for what the scripts reach little.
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
#include "script/names.h"
#include "script/script_words.h"

namespace {

using driver::Action;
using driver::ActionWriter;
using script::Arguments;
using script::Word;

// The control's property list, in the order of the property numbers.
constexpr const char* PROPERTY_NAMES[driver::PROPERTY_COUNT] = {
    "CtlName",   "BackColor", "DragIcon",       "DragMode",      "Enabled",   "FontBold", "FontItalic",
    "FontName",  "FontSize",  "FontStrikethru", "FontUnderline", "ForeColor", "Height",   "HelpContextID",
    "Index",     "Left",      "MousePointer",   "MultiSelect",   "TabIndex",  "TabStop",  "Tag",
    "Top",       "Visible",   "Width",          "hWnd",          "ListIndex", "TopIndex", "List",
    "ListCount", "NewIndex",  "Selected",       "ItemData",      "HScroll",   "Parent",   "Tabs",
    "NoResize",  "ListStyle"};

std::uint8_t PropertyNumber(const std::string& name) {
    for (std::uint8_t number = 0; number < driver::PROPERTY_COUNT; ++number) {
        std::string known = PROPERTY_NAMES[number];
        if (std::equal(known.begin(), known.end(), name.begin(), name.end(),
                       [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
            return number;
    }
    return 0;
}

// "List(3)" is the property List and the element 3; "ListIndex" names no element.
std::pair<std::uint8_t, std::uint8_t> PropertyAndElement(const std::string& word) {
    const std::size_t open = word.find('(');
    if (open == std::string::npos) return {PropertyNumber(word), driver::NO_ELEMENT};
    const auto element = script::ParseNumber(word.substr(open + 1, word.size() - open - 2)).value_or(0);
    return {PropertyNumber(word.substr(0, open)), static_cast<std::uint8_t>(element & 0x7F)};
}

class ScriptTranslation {
public:
    explicit ScriptTranslation(std::filesystem::path dataDirectory) : data_(std::move(dataDirectory)) {}

    void Command(const std::vector<Word>& words) {
        const std::string& name = words[0].text;
        const Arguments arguments(std::span<const Word>(words).subspan(1));
        const auto handler = Handlers().find(name);
        if (handler != Handlers().end()) (this->*handler->second)(arguments);
    }
    const std::vector<std::uint8_t>& Bytes() const { return out_.Bytes(); }

private:
    using Handler = void (ScriptTranslation::*)(const Arguments&);

    static const std::map<std::string, Handler>& Handlers() {
        static const std::map<std::string, Handler> handlers = {
            {"create", &ScriptTranslation::Create},
            {"use", &ScriptTranslation::Use},
            {"destroy", &ScriptTranslation::Destroy},
            {"set", &ScriptTranslation::Set},
            {"get", &ScriptTranslation::Get},
            {"additem", &ScriptTranslation::AddItem},
            {"removeitem", &ScriptTranslation::RemoveItem},
            {"refresh", &ScriptTranslation::Refresh},
            {"clear", &ScriptTranslation::Clear},
            {"call", &ScriptTranslation::Call},
            {"fill", &ScriptTranslation::Fill},
            {"load", &ScriptTranslation::Load},
            {"send", &ScriptTranslation::Send},
            {"tabstops", &ScriptTranslation::TabStops},
            {"measureitem", &ScriptTranslation::MeasureItem},
            {"key", &ScriptTranslation::Key},
            {"press", &ScriptTranslation::Press},
            {"move", &ScriptTranslation::Move},
            {"release", &ScriptTranslation::Release},
            {"click", &ScriptTranslation::Click},
            {"dblclick", &ScriptTranslation::Click},
            {"tick", &ScriptTranslation::Tick},
            {"cancelmode", &ScriptTranslation::CancelMode},
            {"focus", &ScriptTranslation::Focus},
            {"blur", &ScriptTranslation::Blur},
            {"vscroll", &ScriptTranslation::VScroll},
            {"hscroll", &ScriptTranslation::HScroll},
            {"paint", &ScriptTranslation::Paint},
            {"resize", &ScriptTranslation::Resize},
        };
        return handlers;
    }

    // create MODE [NAME [X Y W H]] [Property=value ...]
    void Create(const Arguments& arguments) {
        std::vector<std::pair<std::uint8_t, std::string>> stored;
        std::string name;
        for (std::size_t i = 1; i < arguments.Count(); ++i) {
            const std::string& word = arguments.Text(i, "argument");
            const std::size_t equals = word.find('=');
            if (equals != std::string::npos) {
                const auto& names = driver::StoredPropertyNames();
                const auto found = std::find(names.begin(), names.end(), word.substr(0, equals));
                if (found != names.end())
                    stored.emplace_back(static_cast<std::uint8_t>(found - names.begin()), word.substr(equals + 1));
                if (word.substr(0, equals) == "CtlName") name = word.substr(equals + 1);
            } else if (i == 1) {
                name = word;
            }
        }
        current_ = next_;
        next_ = (next_ + 1) % 2;
        out_.Kind(Action::Create).Byte(current_).Byte(arguments.Text(0, "mode") == "design" ? 1 : 0);
        out_.Byte(static_cast<std::uint8_t>(std::min<std::size_t>(stored.size(), 3)));
        for (std::size_t i = 0; i < stored.size() && i < 3; ++i) {
            out_.Byte(stored[i].first);
            Value(stored[i].second);
        }
        slots_[name.empty() ? "Klova" + std::to_string(++created_) : name] = current_;
    }
    void Use(const Arguments& arguments) { current_ = SlotOf(arguments.Text(0, "name")); }
    void Destroy(const Arguments& arguments) {
        out_.Kind(Action::Destroy).Byte(arguments.Has(0) ? SlotOf(arguments.Text(0, "name")) : current_);
    }
    // set PROPERTY[(ELEMENT)] VALUE
    void Set(const Arguments& arguments) {
        const auto [property, element] = PropertyAndElement(arguments.Text(0, "property"));
        const std::string& value = arguments.Text(1, "value");
        if (const auto number = script::ParseNumber(value); number && !arguments.At(1, "value").quoted) {
            out_.Kind(Action::SetNumber).Byte(current_).Byte(property).Byte(element);
            out_.Long(static_cast<std::uint32_t>(*number));
        } else {
            out_.Kind(Action::SetText).Byte(current_).Byte(property).Byte(element).Text(value);
        }
    }
    void Get(const Arguments& arguments) {
        const auto [property, element] = PropertyAndElement(arguments.Text(0, "property"));
        out_.Kind(Action::Get).Byte(current_).Byte(property).Byte(element);
    }
    void Method(WPARAM method, const std::string& text) {
        out_.Kind(Action::Method).Byte(current_).Small(method).Text(text);
    }
    void AddItem(const Arguments& arguments) { Method(METHOD_ADDITEM, arguments.Text(0, "text")); }
    void RemoveItem(const Arguments&) { Method(METHOD_REMOVEITEM, ""); }
    void Refresh(const Arguments&) { Method(METHOD_REFRESH, ""); }
    void Clear(const Arguments&) { out_.Kind(Action::Clear).Byte(current_); }
    // call FUNCTION ARGUMENTS...
    void Call(const Arguments& arguments) {
        const std::string& function = arguments.Text(0, "function");
        auto number = [&](std::size_t i) { return arguments.Has(i) ? arguments.Long32(i, "argument") : 0; };
        if (function == "ADDLINE") {
            out_.Kind(Action::AddLine).Byte(current_).Byte(0).Text(arguments.Has(1) ? arguments.Text(1, "text") : "");
        } else if (function == "ADJUSTCOLOR") {
            out_.Kind(Action::AdjustColor).Byte(current_);
            for (std::size_t i = 1; i <= 4; ++i) out_.Small(static_cast<std::uint16_t>(number(i)));
        } else if (function == "SELECTRANGE") {
            out_.Kind(Action::SelectRange).Byte(current_).Small(static_cast<std::uint16_t>(number(1)));
            out_.Long(static_cast<std::uint32_t>(number(2))).Long(static_cast<std::uint32_t>(number(3)));
        } else if (function == "GETKLOVAVERSION") {
            out_.Kind(Action::Version).Byte(current_);
        }
    }
    // fill COUNT [TEMPLATE]: the template's text before its first %, in fills
    // of at most the 6000 lines that one fuzzer action takes.
    void Fill(const Arguments& arguments) {
        const std::string pattern = arguments.Has(1) ? arguments.Text(1, "template") : "line ";
        for (std::int64_t count = arguments.Number(0, "count", 0, 5000000); count > 0; count -= 6000) {
            out_.Kind(Action::Fill)
                .Byte(current_)
                .Word(static_cast<std::uint16_t>(std::min<std::int64_t>(count, 6000)));
            out_.Text(pattern.substr(0, pattern.find('%')));
        }
    }
    void Load(const Arguments& arguments) {
        std::ifstream file(data_ / arguments.Text(0, "file"), std::ios::binary);
        std::string line;
        while (std::getline(file, line)) out_.Kind(Action::AddLine).Byte(current_).Byte(0).Text(line);
    }
    void Message(UINT message, WPARAM wParam, std::uint32_t lParam, const std::vector<std::uint8_t>& payload = {}) {
        out_.Kind(Action::Message).Byte(current_).Message(message).Small(wParam).Long(lParam);
        for (std::size_t i = 0; i < driver::PAYLOAD_BYTES; ++i) out_.Byte(i < payload.size() ? payload[i] : 0);
    }
    void Send(const Arguments& arguments) {
        const UINT message = script::MessageArgument(arguments, 0);
        const WPARAM wParam = arguments.Word16(1, "wParam");
        if (arguments.Has(2) && arguments.At(2, "lParam").quoted) {
            const std::string& text = arguments.Text(2, "lParam");
            Message(message, wParam, 0, std::vector<std::uint8_t>(text.begin(), text.end()));
        } else {
            Message(message, wParam, arguments.Has(2) ? static_cast<std::uint32_t>(arguments.Long32(2, "lParam")) : 0);
        }
    }
    void TabStops(const Arguments& arguments) {
        std::vector<std::uint8_t> values;
        for (std::size_t i = 0; i < arguments.Count(); ++i) {
            const auto stop = static_cast<std::uint16_t>(arguments.Int16(i, "tab stop"));
            values.push_back(stop & 0xFF);
            values.push_back(stop >> 8);
        }
        Message(LM_SETTABSTOPS, static_cast<WPARAM>(arguments.Count()), 0, values);
    }
    void MeasureItem(const Arguments&) { Message(HN_MEASUREITEM, 0, 0); }
    void Key(const Arguments& arguments) {
        const WPARAM key = script::KeyArgument(arguments, 0);
        const std::uint8_t keyByte = key >= VK_SPACE && key <= VK_DOWN ? static_cast<std::uint8_t>(key - VK_SPACE)
                                                                       : static_cast<std::uint8_t>(key);
        out_.Kind(Action::Key).Byte(current_).Byte(keyByte).Byte(Modifiers(arguments, 1));
    }
    void Mouse(Action action, const Arguments& arguments) {
        out_.Kind(action).Byte(current_).Coordinate(arguments.Int16(0, "x")).Coordinate(arguments.Int16(1, "y"));
        out_.Byte(Modifiers(arguments, 2));
    }
    void Press(const Arguments& arguments) { Mouse(Action::Press, arguments); }
    void Move(const Arguments& arguments) { Mouse(Action::Move, arguments); }
    void Release(const Arguments& arguments) { Mouse(Action::Release, arguments); }
    void Click(const Arguments& arguments) {
        Mouse(Action::Press, arguments);
        Mouse(Action::Release, arguments);
    }
    void Tick(const Arguments& arguments) {
        for (auto ticks = arguments.Has(0) ? arguments.Number(0, "ticks", 0, 64) : 1; ticks > 0; ticks -= 8)
            out_.Kind(Action::Tick).Byte(static_cast<std::uint8_t>(std::min<std::int64_t>(ticks, 8) - 1));
    }
    void CancelMode(const Arguments&) { Message(WM_CANCELMODE, 0, 0); }
    void Focus(const Arguments&) { out_.Kind(Action::Focus).Byte(current_); }
    void Blur(const Arguments&) { out_.Kind(Action::Focus).Byte(driver::WINDOW_FORM); }
    void Scroll(UINT message, const Arguments& arguments) {
        const WPARAM code = script::ScrollCodeArgument(arguments, 0);
        Message(message, code, arguments.Has(1) ? arguments.Word16(1, "thumb") : 0);
    }
    void VScroll(const Arguments& arguments) { Scroll(WM_VSCROLL, arguments); }
    void HScroll(const Arguments& arguments) { Scroll(WM_HSCROLL, arguments); }
    void Paint(const Arguments&) { Message(WM_PAINT, 0, 0); }
    void Resize(const Arguments& arguments) {
        out_.Kind(Action::Resize)
            .Byte(current_)
            .Coordinate(arguments.Int16(0, "width"))
            .Coordinate(arguments.Int16(1, "height"));
    }

    static std::uint8_t Modifiers(const Arguments& arguments, std::size_t from) {
        std::uint8_t modifiers = 0;
        for (std::size_t i = from; i < arguments.Count(); ++i) {
            const std::string& word = arguments.Text(i, "modifier");
            modifiers |= word == "shift" ? driver::SHIFT : word == "ctrl" ? driver::CTRL : driver::BUTTON;
        }
        return modifiers;
    }
    void Value(const std::string& text) {
        const auto number = script::ParseNumber(text);
        if (number && *number >= 0 && *number < 256 - driver::STORED_SMALL) {
            out_.Byte(static_cast<std::uint8_t>(*number + driver::STORED_SMALL));
        } else if (number) {
            out_.Byte(driver::STORED_NUMBER).Long(static_cast<std::uint32_t>(*number));
        } else {
            out_.Byte(driver::STORED_TEXT).Text(text);
        }
    }
    std::uint8_t SlotOf(const std::string& name) const {
        const auto found = slots_.find(name);
        return found != slots_.end() ? found->second : current_;
    }

    std::filesystem::path data_;
    ActionWriter out_;
    std::map<std::string, std::uint8_t> slots_;
    std::uint8_t current_ = 0;
    std::uint8_t next_ = 0;
    int created_ = 0;
};

// Seeds of the builder's own, for what the test scripts reach little: odd
// tab stops, every key and click in each selection mode, drags that scroll,
// faults of each kind of list-file call, every scroll code, every property.
class BuiltInSeeds {
public:
    static std::map<std::string, std::vector<std::uint8_t>> All() {
        std::map<std::string, std::vector<std::uint8_t>> seeds;
        seeds["builtin-tabs"] = Tabs();
        for (std::uint8_t mode = 0; mode < 3; ++mode) {
            seeds["builtin-keys-mode" + std::to_string(mode)] = Keys(mode);
            seeds["builtin-mouse-mode" + std::to_string(mode)] = Mouse(mode);
        }
        for (std::uint8_t kind = 0; kind < 4; ++kind) seeds["builtin-faults-call" + std::to_string(kind)] = Faults(kind);
        seeds["builtin-scrolling"] = Scrolling();
        seeds["builtin-properties"] = Properties();
        return seeds;
    }

private:
    static constexpr std::uint8_t SLOT = 0;
    static constexpr std::uint8_t MULTISELECT_INDEX = 0;  // in StoredPropertyNames
    static constexpr std::uint8_t HSCROLL_INDEX = 1;

    // A run-mode control in the slot, its MultiSelect stored, with lines.
    static ActionWriter Filled(std::uint8_t mode, std::uint16_t lines, const std::string& prefix) {
        ActionWriter out;
        out.Kind(Action::Create).Byte(SLOT).Byte(0).Byte(2);
        out.Byte(MULTISELECT_INDEX).Byte(static_cast<std::uint8_t>(mode + driver::STORED_SMALL));
        out.Byte(HSCROLL_INDEX).Byte(driver::STORED_NUMBER).Long(0xFFFFFFFF);
        out.Kind(Action::Fill).Byte(SLOT).Word(lines).Text(prefix);
        out.Kind(Action::Focus).Byte(SLOT);
        return out;
    }
    static void Send(ActionWriter& out, UINT message, WPARAM wParam, std::uint32_t lParam = 0,
                     const std::vector<std::uint8_t>& payload = {}) {
        out.Kind(Action::Message).Byte(SLOT).Message(message).Small(static_cast<std::uint16_t>(wParam)).Long(lParam);
        for (std::size_t i = 0; i < driver::PAYLOAD_BYTES; ++i) out.Byte(i < payload.size() ? payload[i] : 0);
    }
    static void SetText(ActionWriter& out, WPARAM property, const std::string& text) {
        out.Kind(Action::SetText).Byte(SLOT).Byte(static_cast<std::uint8_t>(property)).Byte(driver::NO_ELEMENT).Text(text);
    }
    static void SetNumber(ActionWriter& out, WPARAM property, std::uint8_t element, std::uint32_t value) {
        out.Kind(Action::SetNumber).Byte(SLOT).Byte(static_cast<std::uint8_t>(property)).Byte(element).Long(value);
    }
    static void Get(ActionWriter& out, WPARAM property, std::uint8_t element) {
        out.Kind(Action::Get).Byte(SLOT).Byte(static_cast<std::uint8_t>(property)).Byte(element);
    }
    static void Mouse(ActionWriter& out, Action action, std::int16_t x, std::int16_t y, std::uint8_t modifiers = 0) {
        out.Kind(action).Byte(SLOT).Coordinate(x).Coordinate(y).Byte(modifiers);
    }

    static std::vector<std::uint8_t> Tabs() {
        ActionWriter out = Filled(2, 40, "a\tbb\tccc\td ");
        for (const char* text : {"8, 16, 24", " -3,,+12x, abc ,", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22",
                                 "99999999999999999999", ",,,", "32767, 65536", ""}) {
            SetText(out, PROPERTY_TABS, text);
            Send(out, WM_PAINT, 0);
            Get(out, PROPERTY_TABS, driver::NO_ELEMENT);
        }
        for (WPARAM count : {3, 20, 21, 0}) {
            Send(out, LM_SETTABSTOPS, count, 0, {10, 0, 20, 0, 0xFF, 0x7F, 0, 0x80});
            Send(out, WM_PAINT, 0);
        }
        for (WPARAM code = SB_LINELEFT; code <= SB_ENDSCROLL; ++code) Send(out, WM_HSCROLL, code, 40);
        return out.Bytes();
    }

    static std::vector<std::uint8_t> Keys(std::uint8_t mode) {
        ActionWriter out = Filled(mode, 5010, "line ");
        for (std::uint8_t modifiers = 0; modifiers < 8; ++modifiers)
            for (std::uint8_t key = 0; key < 9; ++key) out.Kind(Action::Key).Byte(SLOT).Byte(key).Byte(modifiers);
        out.Kind(Action::Key).Byte(SLOT).Byte(0xFF).Byte(0);  // a key the control does not handle
        Get(out, PROPERTY_LISTINDEX, driver::NO_ELEMENT);
        for (std::uint8_t element : {0, 1, 5, 0x7F}) Get(out, PROPERTY_SELECTED, element);
        return out.Bytes();
    }

    static std::vector<std::uint8_t> Mouse(std::uint8_t mode) {
        ActionWriter out = Filled(mode, 5010, "row ");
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
            Mouse(out, Action::Move, 20, 60);
            Mouse(out, Action::Release, 20, 60);
        }
        Send(out, WM_LBUTTONDBLCLK, 0, 0x00280014);
        Send(out, WM_CANCELMODE, 0);
        return out.Bytes();
    }

    // Long lines, so that the write-behind buffer is written out and space
    // reserved ahead while faults are due; then a block rollover that fails.
    static std::vector<std::uint8_t> Faults(std::uint8_t kind) {
        ActionWriter out = Filled(2, 100, "x");
        for (std::uint8_t count = 1; count <= 4; ++count) {
            out.Kind(Action::FileFault).Byte(kind).Byte(count - 1);
            out.Kind(Action::Fill).Byte(SLOT).Word(150).Text(std::string(2000, static_cast<char>('a' + count)));
            Get(out, PROPERTY_LIST, 3);
            SetNumber(out, PROPERTY_SELECTED, 4, 0xFFFFFFFF);
            out.Kind(Action::SelectRange).Byte(SLOT).Small(1).Long(0).Long(200);
            Send(out, WM_PAINT, 0);
        }
        out.Kind(Action::Clear).Byte(SLOT);
        out.Kind(Action::Fill).Byte(SLOT).Word(4998).Text("r");
        for (std::uint8_t count = 1; count <= 4; ++count) {
            out.Kind(Action::FileFault).Byte(kind).Byte(count - 1);
            out.Kind(Action::Fill).Byte(SLOT).Word(3).Text("over ");
            out.Kind(Action::Key).Byte(SLOT).Byte(VK_END - VK_SPACE).Byte(1);  // Shift+End: a range over both blocks
            out.Kind(Action::Key).Byte(SLOT).Byte(VK_HOME - VK_SPACE).Byte(0);
            Mouse(out, Action::Press, 10, 100);
            Mouse(out, Action::Release, 10, 100);
        }
        out.Kind(Action::FileFault).Byte(kind).Byte(0);
        out.Kind(Action::Clear).Byte(SLOT);
        out.Kind(Action::AddLine).Byte(SLOT).Byte(0).Text("after the clear");
        out.Kind(Action::Clear).Byte(SLOT);
        out.Kind(Action::Fill).Byte(SLOT).Word(20).Text("again ");
        return out.Bytes();
    }

    static std::vector<std::uint8_t> Scrolling() {
        ActionWriter out = Filled(1, 11000, "scrolled ");
        for (std::uint16_t thumb : {0, 100, 32767, 65535})
            for (WPARAM code = SB_LINEUP; code <= SB_ENDSCROLL; ++code) Send(out, WM_VSCROLL, code, thumb);
        Send(out, LM_SETOPTIONS, 1);
        for (std::uint32_t top : {0u, 10995u, 11000u, 0xFFFFFFFFu, 0x80000000u}) {
            SetNumber(out, PROPERTY_TOPINDEX, driver::NO_ELEMENT, top);
            Send(out, WM_PAINT, 0);
        }
        Send(out, LM_CLEAROPTIONS, 1);
        for (auto [width, height] : {std::pair<std::int16_t, std::int16_t>{40, 12}, {600, 400}, {0, 0}, {200, 162}}) {
            out.Kind(Action::Resize).Byte(SLOT).Coordinate(width).Coordinate(height);
            Send(out, WM_PAINT, 0);
        }
        return out.Bytes();
    }

    static std::vector<std::uint8_t> Properties() {
        ActionWriter out = Filled(0, 30, "p");
        out.Kind(Action::Create).Byte(1).Byte(1).Byte(0);  // a design-mode control beside it
        for (std::uint8_t slot : {SLOT, std::uint8_t{1}})
            for (std::uint8_t property = 0; property < driver::PROPERTY_COUNT; ++property) {
                out.Kind(Action::Get).Byte(slot).Byte(property).Byte(driver::NO_ELEMENT);
                out.Kind(Action::Get).Byte(slot).Byte(property).Byte(2);
                for (std::uint32_t value : {0u, 1u, 2u, 0xFFFFFFFFu, 99999u})
                    out.Kind(Action::SetNumber).Byte(slot).Byte(property).Byte(driver::NO_ELEMENT).Long(value);
                out.Kind(Action::SetNumber).Byte(slot).Byte(property).Byte(3).Long(7);
                out.Kind(Action::SetText).Byte(slot).Byte(property).Byte(driver::NO_ELEMENT).Text("Three D");
            }
        return out.Bytes();
    }
};

void WriteSeed(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream seed(path, std::ios::binary);
    seed.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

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
        ScriptTranslation translation(scriptPath.parent_path() / "data");
        std::string line;
        int number = 0;
        while (std::getline(script, line)) {
            ++number;
            try {
                const std::vector<Word> words = script::SplitWords(line);
                if (!words.empty()) translation.Command(words);
            } catch (const script::ScriptError& error) {
                std::fprintf(stderr, "%s:%d: %s\n", argv[i], number, error.what());
                return 1;
            }
        }
        WriteSeed(output / scriptPath.stem(), translation.Bytes());
    }
    for (const auto& [name, bytes] : BuiltInSeeds::All()) WriteSeed(output / name, bytes);
    return 0;
}
