// The commands of the script language, in four groups: controls, what a
// Basic program does, what a user does, and looking at the result. These
// tables are the one list of the commands: the runner, the fuzz seeds and
// the fuzzer's dictionary (checked by a test) all go by them.
#pragma once

#include <span>
#include <string>

#include "script/arguments.h"
#include "script/seed_actions.h"
#include "script/session.h"

namespace script {

using CommandHandler = void (*)(Session&, const Arguments&);

struct Command {
    const char* name;
    CommandHandler run;
    SeedHandler seed;  // the command's fuzzer actions, NoActions for none
};

std::span<const Command> ControlCommands();
std::span<const Command> ProgramCommands();
std::span<const Command> UserCommands();
std::span<const Command> LookingCommands();

// The command of that name in any group; nullptr for none.
const Command* FindCommand(const std::string& name);

}  // namespace script
