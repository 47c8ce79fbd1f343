#include "driver/pattern_matcher.h"

namespace driver {

PatternMatcherMade MakeLineMatcher(std::string_view text, bool pattern) {
    if (pattern) return MakePatternMatcher(text);
    return {std::make_unique<TextMatcher>(text), ""};
}

}  // namespace driver
