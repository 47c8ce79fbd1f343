// The one boundary where a refusal reaches the host's program.
#pragma once

#include "store/refusal.h"

namespace klova {

// Gives the host the refusal's text when its code has one, and answers the
// code (0 when done).
LONG AnswerRefusal(Refusal refusal);

}  // namespace klova
