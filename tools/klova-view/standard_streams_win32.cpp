#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <initializer_list>

#include "standard_streams.h"

namespace view {

void PrepareStandardStreams() {
    // Binary, so that lines are read and written as on Linux: a line feed
    // alone ends each, and no byte of the input ends it early.
    for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
}

}  // namespace view
