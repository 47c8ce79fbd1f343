/*
 * Chooses a line matcher: a pattern's own, a caseless one for a text whose letters fold, and
 * TextMatcher for everything else.
 */
#include "driver/pattern_matcher.h"

namespace driver {

PatternMatcherMade MakeLineMatcher(std::string_view text, bool pattern) {
    if (pattern) return MakePatternMatcher(text);
    // When no caseless matcher can be made, control falls through to TextMatcher, which finds the
    // same lines.
    if (TextMatcher::FoldsCase(text))
        if (std::unique_ptr<LineMatcher> caseless = MakeCaselessTextMatcher(text)) return {std::move(caseless), ""};
    return {std::make_unique<TextMatcher>(text), ""};
}

}  // namespace driver
