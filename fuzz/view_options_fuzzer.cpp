// The viewer's command line target: each input is the arguments after the
// program's name, separated by NUL bytes. The parse must give help, or the
// options, or a reason; options must read back the same when written out as
// a command line again; and a --tabs text it takes must give a control
// exactly that many stops, increasing, as the viewer sets them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "driver/klova_form.h"
#include "host/messages.h"
#include "klova-view/view_options.h"
#include "list_file_directory.h"
#include "store/control_record.h"

namespace {

constexpr std::size_t MOST_ARGUMENTS = 64;

std::vector<std::string> Arguments(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments{"klova-view"};
    std::string word;
    for (std::size_t i = 0; i < size && arguments.size() <= MOST_ARGUMENTS; ++i) {
        if (data[i] != 0) {
            word.push_back(static_cast<char>(data[i]));
            continue;
        }
        arguments.push_back(word);
        word.clear();
    }
    if (size > 0 && arguments.size() <= MOST_ARGUMENTS) arguments.push_back(word);
    return arguments;
}

view::ParsedCommandLine Parse(const std::vector<std::string>& arguments) {
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    return view::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

// The options as a command line that asks for each of them.
std::vector<std::string> CommandLineOf(const view::ViewOptions& options) {
    static const char* const MODES[] = {"none", "simple", "extended"};
    std::vector<std::string> line = {"klova-view", "--multiselect", MODES[static_cast<int>(options.multiSelect)],
                                     "--style", options.style == view::ListStyle::ThreeD ? "3d" : "standard",
                                     "--tabs", options.tabs};
    if (options.hscroll) line.push_back("--hscroll");
    if (options.freeTopIndex) line.push_back("--free-top-index");
    if (options.font) line.insert(line.end(), {"--font", *options.font});
    if (options.fontPoints) line.insert(line.end(), {"--size", std::to_string(*options.fontPoints)});
    line.push_back("--");
    line.insert(line.end(), options.files.begin(), options.files.end());
    return line;
}

bool Same(const view::ViewOptions& a, const view::ViewOptions& b) {
    return a.multiSelect == b.multiSelect && a.style == b.style && a.hscroll == b.hscroll && a.tabs == b.tabs &&
           a.font == b.font && a.fontPoints == b.fontPoints && a.freeTopIndex == b.freeTopIndex && a.files == b.files;
}

std::size_t Pieces(const std::string& tabs) {
    if (tabs.empty()) return 0;
    std::size_t pieces = 1;
    for (char c : tabs) pieces += c == ',';
    return pieces;
}

// One control for the whole run, given each accepted --tabs text in turn.
class TabsControl {
public:
    TabsControl() : klova_(true, 640, 480) {
        const driver::ControlCreation made = klova_.Create(MODE_RUN, "", {0, 0, 200, 162});
        if (made.answer != 0) fuzz::Broken("no control: " + std::to_string(made.answer));
        control_ = made.control;
    }

    void Check(const std::string& tabs) {
        if (klova_.Host().SetProperty(control_, PROPERTY_TABS, std::nullopt, tabs) != 0)
            fuzz::Broken("the control refused the --tabs text " + tabs);
        const ControlRecord* record = DerefControlRecord(control_);
        if (static_cast<std::size_t>(record->TabCount) != Pieces(tabs))
            fuzz::Broken("the --tabs text " + tabs + " gave " + std::to_string(record->TabCount) + " stops");
        for (INT16 i = 0; i < record->TabCount; ++i)
            if (record->TabStops[i] <= (i == 0 ? 0 : record->TabStops[i - 1]))
                fuzz::Broken("the --tabs text " + tabs + " gave stops that do not increase");
    }

private:
    driver::KlovaForm klova_;
    HCTL control_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::UseOwnListFileDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TabsControl control;
    const view::ParsedCommandLine parsed = Parse(Arguments(data, size));
    const int outcomes = parsed.help + parsed.options.has_value() + !parsed.error.empty();
    if (outcomes != 1) fuzz::Broken("the parse gave " + std::to_string(outcomes) + " of help, options and a reason");
    if (!parsed.options) return 0;
    const view::ParsedCommandLine again = Parse(CommandLineOf(*parsed.options));
    if (!again.options || !Same(*again.options, *parsed.options))
        fuzz::Broken("the options do not read back the same: " + again.error);
    if (parsed.options->fontPoints && (*parsed.options->fontPoints < 1 || *parsed.options->fontPoints > 192))
        fuzz::Broken("a font size out of range was taken");
    control.Check(parsed.options->tabs);
    return 0;
}
