// create, use, destroy and mode: the controls on the form and the host mode.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "script/commands.h"
#include "script/property_arguments.h"

namespace script {
namespace {

// These four stand in together: Create takes all of them or, once the script gives a left number,
// none.
constexpr INT16 DEFAULT_LEFT = 10;
constexpr INT16 DEFAULT_TOP = 10;
constexpr INT16 DEFAULT_WIDTH = 200;
constexpr INT16 DEFAULT_HEIGHT = 162;

// Choice answers a position in the list given here, so 0 is "run"; swapping the two words would
// swap the modes.
WORD ModeArgument(const Arguments& arguments, std::size_t i) {
    return arguments.Choice(i, "mode", {"run", "design"}) == 0 ? MODE_RUN : MODE_DESIGN;
}

// Quoting decides: a bare 12 is a number, while "12" in quotes is text and is not taken for a
// position.
bool IsNumberWord(const Word& word) {
    return !word.quoted && ParseNumber(word.text);
}

// What is left once numbers and Property=value words are ruled out, which is how Create tells an
// omitted name from a given one: in "create run 20 20 100 80" the word 20 is no name.
bool IsNameWord(const Word& word) {
    return !word.quoted && !IsNumberWord(word) && !IsStoredPropertyWord(word);
}

// The model's default name numbered with the lowest number no control of the
// script has, as the host numbers a control it names itself.
std::string DefaultName(const Session& session, const std::string& base) {
    // Counting starts at 1 each time, so gaps are filled: with the base "List" and controls List1
    // and List3, the answer is List2.
    for (int number = 1;; ++number) {
        std::string candidate = base + std::to_string(number);
        if (!session.HasControl(candidate)) return candidate;
    }
}

// Only the letters of the given name are lowered, so CTL_NAME must itself stay in lower case. The
// four-iterator form of std::equal compares lengths too, so a longer name that merely begins with
// "ctlname" does not match.
bool IsCtlName(const std::string& name) {
    constexpr std::string_view CTL_NAME = "ctlname";
    return std::equal(name.begin(), name.end(), CTL_NAME.begin(), CTL_NAME.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// A stored CtlName names the control instead (a number as its decimal text,
// as the host converts it).
std::string StoredName(const std::vector<platform::host::StoredProperty>& stored, std::string name) {
    // The loop does not stop at the first match, so the last of several CtlName properties wins;
    // with none, the name comes back as it was passed in.
    for (const platform::host::StoredProperty& property : stored) {
        if (!IsCtlName(property.name)) continue;
        const auto* text = std::get_if<std::string>(&property.value);
        name = text != nullptr ? *text : std::to_string(std::get<LONG>(property.value));
    }
    return name;
}

// Reads the words from left to right with one running position: mode, optional name, optional
// rectangle, then properties. Nothing is created until every word has been read and the final name
// is known to be free.
void Create(Session& session, const Arguments& arguments) {
    const WORD mode = ModeArgument(arguments, 0);
    std::size_t i = 1;
    const std::string& base = session.Host().Models().at(0).defaultName;
    // The position moves on only when the name is taken; otherwise the same word is looked at
    // again as a left coordinate or a property.
    std::string name = arguments.Has(i) && IsNameWord(arguments.At(i, "name")) ? arguments.Text(i++, "name")
                                                                               : DefaultName(session, base);
    INT16 left = DEFAULT_LEFT, top = DEFAULT_TOP, width = DEFAULT_WIDTH, height = DEFAULT_HEIGHT;
    // A number here commits the script to all four; after "10 10" alone, the missing width is a
    // script error.
    if (arguments.Has(i) && IsNumberWord(arguments.At(i, "left"))) {
        left = arguments.Int16(i, "left");
        top = arguments.Int16(i + 1, "top");
        width = arguments.Int16(i + 2, "width");
        height = arguments.Int16(i + 3, "height");
        i += 4;
    }
    std::vector<platform::host::StoredProperty> stored;
    // This takes every remaining word, so no End check is needed.
    for (; arguments.Has(i); ++i) stored.push_back(ParseStoredProperty(arguments.At(i, "property")));
    // Must come before the duplicate check, since a stored CtlName may replace a free name with
    // one already in use.
    name = StoredName(stored, name);
    if (session.HasControl(name)) throw ScriptError("a control named " + name + " exists");

    platform::host::ControlCreation made = session.Klova().Create(mode, name, {left, top, width, height}, stored);
    // A zero control means that none was made: the session keeps its current control and learns no
    // new name, but the script still gets the answer code.
    if (made.control != 0) {
        session.AddControl(name, made.control);
        session.MakeCurrent(made.control);
    }
    session.Answer("create " + name, std::to_string(made.answer));
}

// The word count is checked before the switch, so a line with a word too many leaves the current
// control as it was.
void Use(Session& session, const Arguments& arguments) {
    HCTL control = session.Control(arguments.Text(0, "name"));
    arguments.End(1);
    session.MakeCurrent(control);
}

void Destroy(Session& session, const Arguments& arguments) {
    HCTL control = arguments.Has(0) ? session.Control(arguments.Text(0, "name")) : session.Current();
    arguments.End(1);
    // The name is fetched while the session still knows the control, because the answer needs it
    // after the removal.
    std::string name = session.NameOf(control);
    session.Host().DestroyControl(control);
    session.RemoveControl(control);
    session.Answer("destroy " + name, "0");
}

void Mode(Session& session, const Arguments& arguments) {
    const WORD mode = ModeArgument(arguments, 0);
    arguments.End(1);
    session.Host().SetMode(mode);
}

// The fuzzer's Create takes at most three stored properties, of those it knows by index.
constexpr std::size_t SEED_STORED_MOST = 3;

// create MODE [NAME [X Y W H]] [Property=value ...]
void SeedCreate(SeedActions& seed, const Arguments& arguments) {
    std::vector<std::pair<std::uint8_t, std::string>> stored;
    std::string name;
    // Word 0 is the mode, read further down. Bare words after the first of these are passed over,
    // so a position and size that follow a name leave no trace in the action.
    for (std::size_t i = 1; i < arguments.Count(); ++i) {
        const std::string& word = arguments.Text(i, "argument");
        const std::size_t equals = word.find('=');
        if (equals != std::string::npos) {
            const auto& names = driver::StoredPropertyNames();
            const auto found = std::find(names.begin(), names.end(), word.substr(0, equals));
            // A property is written as its index in StoredPropertyNames; one that is not in that
            // list is left out.
            if (found != names.end())
                stored.emplace_back(static_cast<std::uint8_t>(found - names.begin()), word.substr(equals + 1));
            if (word.substr(0, equals) == "CtlName") name = word.substr(equals + 1);
        } else if (i == 1) {
            name = word;
        }
    }
    const std::uint8_t slot = seed.NewSlot(name);
    seed.Out().Kind(driver::Action::Create).Byte(slot).Byte(arguments.Text(0, "mode") == "design" ? 1 : 0);
    // The count written must equal the number of pairs that follow, so both use the same limit:
    // five known properties give a count of 3 and the first three pairs.
    seed.Out().Byte(static_cast<std::uint8_t>(std::min(stored.size(), SEED_STORED_MOST)));
    for (std::size_t i = 0; i < stored.size() && i < SEED_STORED_MOST; ++i) {
        seed.Out().Byte(stored[i].first);
        seed.StoredValue(stored[i].second);
    }
}

void SeedUse(SeedActions& seed, const Arguments& arguments) {
    seed.Use(arguments.Text(0, "name"));
}

void SeedDestroy(SeedActions& seed, const Arguments& arguments) {
    seed.Out()
        .Kind(driver::Action::Destroy)
        .Byte(arguments.Has(0) ? seed.SlotOf(arguments.Text(0, "name")) : seed.Current());
}

// A later mode is not an action: the fuzzer's controls take their mode at Create.
constexpr Command COMMANDS[] = {
    {"create", Create, SeedCreate},
    {"use", Use, SeedUse},
    {"destroy", Destroy, SeedDestroy},
    {"mode", Mode, NoActions},
};

}  // namespace

// The table is static, so the span stays valid for the whole run.
std::span<const Command> ControlCommands() {
    return COMMANDS;
}

}  // namespace script
