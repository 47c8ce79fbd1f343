/*
 * Refuses patterns with a message and offers no caseless matcher, which sends MakeLineMatcher to
 * TextMatcher.
 */
#include "driver/pattern_matcher.h"

namespace driver {

PatternMatcherMade MakePatternMatcher(std::string_view) {
    return {nullptr, "regular expressions are not in the Windows build"};
}

std::unique_ptr<LineMatcher> MakeCaselessTextMatcher(std::string_view) {
    return nullptr;
}

}  // namespace driver
