// create, use, destroy and mode: the controls on the form and the host mode.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "script/commands.h"
#include "script/property_arguments.h"

namespace script {
namespace {

constexpr INT16 DEFAULT_LEFT = 10;
constexpr INT16 DEFAULT_TOP = 10;
constexpr INT16 DEFAULT_WIDTH = 200;
constexpr INT16 DEFAULT_HEIGHT = 162;

WORD ModeArgument(const Arguments& arguments, std::size_t i) {
    return arguments.Choice(i, "mode", {"run", "design"}) == 0 ? MODE_RUN : MODE_DESIGN;
}

bool IsNumberWord(const Word& word) {
    return !word.quoted && ParseNumber(word.text);
}

bool IsNameWord(const Word& word) {
    return !word.quoted && !IsNumberWord(word) && !IsStoredPropertyWord(word);
}

// The model's default name numbered with the lowest number no control of the
// script has, as the host numbers a control it names itself.
std::string DefaultName(const Session& session, const std::string& base) {
    for (int number = 1;; ++number) {
        std::string candidate = base + std::to_string(number);
        if (!session.HasControl(candidate)) return candidate;
    }
}

bool IsCtlName(const std::string& name) {
    constexpr std::string_view CTL_NAME = "ctlname";
    return std::equal(name.begin(), name.end(), CTL_NAME.begin(), CTL_NAME.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// A stored CtlName names the control instead (a number as its decimal text,
// as the host converts it).
std::string StoredName(const std::vector<platform::host::StoredProperty>& stored, std::string name) {
    for (const platform::host::StoredProperty& property : stored) {
        if (!IsCtlName(property.name)) continue;
        const auto* text = std::get_if<std::string>(&property.value);
        name = text != nullptr ? *text : std::to_string(std::get<LONG>(property.value));
    }
    return name;
}

void Create(Session& session, const Arguments& arguments) {
    const WORD mode = ModeArgument(arguments, 0);
    std::size_t i = 1;
    const std::string& base = session.Host().Models().at(0).defaultName;
    std::string name = arguments.Has(i) && IsNameWord(arguments.At(i, "name")) ? arguments.Text(i++, "name")
                                                                               : DefaultName(session, base);
    INT16 left = DEFAULT_LEFT, top = DEFAULT_TOP, width = DEFAULT_WIDTH, height = DEFAULT_HEIGHT;
    if (arguments.Has(i) && IsNumberWord(arguments.At(i, "left"))) {
        left = arguments.Int16(i, "left");
        top = arguments.Int16(i + 1, "top");
        width = arguments.Int16(i + 2, "width");
        height = arguments.Int16(i + 3, "height");
        i += 4;
    }
    std::vector<platform::host::StoredProperty> stored;
    for (; arguments.Has(i); ++i) stored.push_back(ParseStoredProperty(arguments.At(i, "property")));
    name = StoredName(stored, name);
    if (session.HasControl(name)) throw ScriptError("a control named " + name + " exists");

    platform::host::ControlCreation made = session.Klova().Create(mode, name, {left, top, width, height}, stored);
    if (made.control != 0) {
        session.AddControl(name, made.control);
        session.MakeCurrent(made.control);
    }
    session.Answer("create " + name, std::to_string(made.answer));
}

void Use(Session& session, const Arguments& arguments) {
    HCTL control = session.Control(arguments.Text(0, "name"));
    arguments.End(1);
    session.MakeCurrent(control);
}

void Destroy(Session& session, const Arguments& arguments) {
    HCTL control = arguments.Has(0) ? session.Control(arguments.Text(0, "name")) : session.Current();
    arguments.End(1);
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

constexpr Command COMMANDS[] = {
    {"create", Create},
    {"use", Use},
    {"destroy", Destroy},
    {"mode", Mode},
};

}  // namespace

std::span<const Command> ControlCommands() {
    return COMMANDS;
}

}  // namespace script
