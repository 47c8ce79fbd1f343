// klova-view: a line picker in a desktop window. A Klova control on a form
// of the platform shows the lines of files or of standard input; Enter
// writes the selected lines to standard output.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <stdexcept>

#include "common/input_lines.h"
#include "driver/stop_signals.h"
#include "no_window.h"
#include "standard_streams.h"
#include "store/lines.h"
#include "view_options.h"
#include "viewer_loop.h"

namespace {

constexpr int BAD_USAGE = 2;
constexpr int NO_WINDOW = 3;
constexpr std::size_t OUTPUT_BUFFER = 1 << 20;

// One line of what is wrong, and where the rest is: the whole usage would bury it.
int BadUsage(const std::string& message) {
    std::fprintf(stderr, "klova-view: %s\nklova-view: see klova-view --help for the options\n", message.c_str());
    return BAD_USAGE;
}

}  // namespace

int main(int argc, char** argv) {
    const view::ParsedCommandLine command = view::ParseCommandLine(argc, argv);
    if (command.help) {
        std::fputs(view::USAGE, stdout);
        return 0;
    }
    if (!command.options) return BadUsage(command.error);
    const view::ViewOptions& options = *command.options;
    if (options.files.empty() && ::isatty(STDIN_FILENO))
        return BadUsage("no FILE given, and standard input is a terminal");

    view::PrepareStandardStreams();
    std::string error;
    std::optional<common::InputLines> input = common::InputLines::Open(options.files, MAX_LINE_BYTES, error);
    if (!input) {
        std::fprintf(stderr, "klova-view: %s\n", error.c_str());
        return BAD_USAGE;
    }
    // A piece's line is read again from its file.
    if (options.pieces && !input->TotalBytes())
        return BadUsage("--pieces needs FILEs: the lines of standard input cannot be read again");

    // Before the window system starts, which then leaves these signals to us.
    driver::CatchStopSignals();
    std::setvbuf(stdout, nullptr, _IOFBF, OUTPUT_BUFFER);
    try {
        return view::RunViewer(options, *input, stdout);
    } catch (const driver::StopRequest& stop) {
        return stop.ExitStatus();
    } catch (const view::NoWindow& e) {
        std::fprintf(stderr, "klova-view: %s\n", e.what());
        return NO_WINDOW;
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "klova-view: the options cannot be used: %s\n", e.what());
        return BAD_USAGE;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "klova-view: %s\n", e.what());
        return 1;
    }
}
