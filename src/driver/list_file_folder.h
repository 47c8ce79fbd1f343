// What a person can mend when a control cannot be made: the control's own
// text for a list file it cannot open names no folder, and the folder is
// what is wrong.
#pragma once

#include <string>

#include "view/win16.h"

namespace driver {

// The host's text for the answer a creation was refused with; for a list file
// that cannot be opened, followed by the folder the list files are made in,
// the variable that names it, what is wrong with it when that can be seen,
// and how to mend it.
std::string CreationRefusalText(LONG answer, const std::string& hostText);

}  // namespace driver
