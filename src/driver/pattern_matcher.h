// Regular expressions to look for, in PCRE2's syntax, compiled to machine
// code by its JIT. The Windows build has none (no PCRE2 for mingw-w64 among
// Debian's packages), and says so.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "driver/line_finding.h"

namespace driver {

// The matcher, or none with what is wrong with the pattern.
struct PatternMatcherMade {
    std::unique_ptr<LineMatcher> matcher;
    std::string error;
};

// A line matches when the pattern matches some part of it, byte by byte
// (no UTF mode: a line need not be valid UTF-8). Letters match in either
// case unless the pattern has a capital letter (A to Z) that is not after a
// backslash, as a plain text's do: "err\d" finds "ERR1", "Err" does not.
PatternMatcherMade MakePatternMatcher(std::string_view pattern);
// A plain text looked for in either case (it has no capital) as PCRE2's JIT
// looks for it, which is faster than folding every line to small letters;
// none where there is no PCRE2.
std::unique_ptr<LineMatcher> MakeCaselessTextMatcher(std::string_view text);
// A pattern's matcher, or a plain text's: the fastest there is for it.
PatternMatcherMade MakeLineMatcher(std::string_view text, bool pattern);

}  // namespace driver
