// On Windows, standard input, output and error in binary mode from the
// start, so that the program reads and writes its lines as on Linux, ending
// each with a line feed alone.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <initializer_list>

namespace {

const bool BINARY_STREAMS = [] {
    for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
    return true;
}();

}  // namespace
