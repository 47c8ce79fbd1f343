#include <csignal>

#include "standard_streams.h"

namespace view {

void PrepareStandardStreams() {
    // A reader of the output that goes away is told by a failed write.
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace view
