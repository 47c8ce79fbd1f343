/*
 * Reads a script line by line and runs its commands against one Session. RunLine splits the line,
 * FindCommand looks its first word up in the command groups, and the command receives the
 * remaining words. The first std::exception ends the run with status 1 and a message that names
 * the line.
 */
#include "script/script_runner.h"

#include <array>
#include <exception>
#include <optional>
#include <string>

#include "driver/stop_signals.h"
#include "script/commands.h"

namespace script {

const Command* FindCommand(const std::string& name) {
    const std::array groups = {ControlCommands(), ProgramCommands(), UserCommands(), LookingCommands()};
    for (std::span<const Command> group : groups)
        for (const Command& command : group)
            if (name == command.name) return &command;
    return nullptr;
}

namespace {

void RunLine(Session& session, const std::string& line) {
    std::vector<Word> words = SplitWords(line);
    if (words.empty()) return;
    // A quoted first word is never taken as a command, even if its text matches one.
    const Command* command = words[0].quoted ? nullptr : FindCommand(words[0].text);
    if (command == nullptr) throw ScriptError("unknown command " + words[0].text);
    command->run(session, Arguments(std::span<const Word>(words).subspan(1)));
}

}  // namespace

int RunScript(std::istream& in, std::ostream& out, std::ostream& err, const RunOptions& options) {
    long lineNumber = 0;
    try {
        Session session(options.strict, out, options.limits);
        std::string line;
        while (std::getline(in, line)) {
            driver::StopIfAsked();
            ++lineNumber;
            RunLine(session, line);
        }
        // A stop signal ends a wait for the next line as the end of input would.
        driver::StopIfAsked();
    } catch (const std::exception& error) {
        out.flush();
        err << "error: line " << lineNumber << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace script
