#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "driver/pattern_matcher.h"

namespace driver {
namespace {

bool HasCapitalLetter(std::string_view pattern) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '\\') {
            ++i;  // an escape such as \D or \S is no letter to match
            continue;
        }
        if (pattern[i] >= 'A' && pattern[i] <= 'Z') return true;
    }
    return false;
}

class PatternMatcher final : public LineMatcher {
public:
    PatternMatcher(pcre2_code* code, bool compiled)
        : code_(code), compiled_(compiled), match_(pcre2_match_data_create_from_pattern(code, nullptr)) {}
    PatternMatcher(const PatternMatcher&) = delete;
    PatternMatcher& operator=(const PatternMatcher&) = delete;
    ~PatternMatcher() override {
        pcre2_match_data_free(match_);
        pcre2_code_free(code_);
    }

    bool Matches(std::string_view line) override {
        const auto* subject = reinterpret_cast<PCRE2_SPTR>(line.data());
        // The JIT's own entry skips the checks of the general one.
        const int found = compiled_ ? pcre2_jit_match(code_, subject, line.size(), 0, 0, match_, nullptr)
                                    : pcre2_match(code_, subject, line.size(), 0, 0, match_, nullptr);
        return found >= 0;
    }

    std::optional<MatchSpan> Span(std::string_view line) override {
        if (!Matches(line)) return std::nullopt;
        const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(match_);
        // \K in a lookbehind can put the end before the start; such a match is empty.
        return MatchSpan{offsets[0], offsets[1] > offsets[0] ? offsets[1] - offsets[0] : 0};
    }

private:
    pcre2_code* code_;
    bool compiled_;  // by the JIT
    pcre2_match_data* match_;
};

// The pattern compiled, and by the JIT where it can be; none with why.
PatternMatcherMade Compiled(std::string_view pattern, uint32_t options) {
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), options,
                                     &errorCode, &errorOffset, nullptr);
    if (code == nullptr) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(errorCode, message, sizeof message);
        // Appended piece by piece: gcc's -O3 takes a sum of a text and a temporary for an overlapping copy.
        std::string reason(reinterpret_cast<const char*>(message));
        reason += " at character ";
        reason += std::to_string(errorOffset + 1);
        return {nullptr, reason};
    }
    // Without a JIT for this machine the pattern is interpreted, slower but the same.
    const bool compiled = pcre2_jit_compile(code, PCRE2_JIT_COMPLETE) == 0;
    return {std::make_unique<PatternMatcher>(code, compiled), ""};
}

}  // namespace

PatternMatcherMade MakePatternMatcher(std::string_view pattern) {
    return Compiled(pattern, HasCapitalLetter(pattern) ? 0 : PCRE2_CASELESS);
}

std::unique_ptr<LineMatcher> MakeCaselessTextMatcher(std::string_view text) {
    return Compiled(text, PCRE2_LITERAL | PCRE2_CASELESS).matcher;
}

}  // namespace driver
