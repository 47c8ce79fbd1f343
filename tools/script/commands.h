// The commands of the script language, in four groups: controls, what a
// Basic program does, what a user does, and looking at the result.
#pragma once

#include <span>

#include "script/arguments.h"
#include "script/session.h"

namespace script {

using CommandHandler = void (*)(Session&, const Arguments&);

struct Command {
    const char* name;
    CommandHandler run;
};

std::span<const Command> ControlCommands();
std::span<const Command> ProgramCommands();
std::span<const Command> UserCommands();
std::span<const Command> LookingCommands();

}  // namespace script
