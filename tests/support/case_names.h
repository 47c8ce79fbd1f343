// Names for the cases of parameterised tests, given once by each case: a
// `name` member, or a `Name()` member function when the name is made from
// fields. From it come the test's name (CaseNames) and what GoogleTest
// prints for GetParam() (PrintTo, which a case's namespace takes in with
// `using test_support::PrintTo;`): CTest lists a test by both, and a failure
// shows both. A case that is better told in words than by its name gives
// them with a `Description()` member function, which PrintTo prints instead.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <concepts>
#include <ostream>
#include <string>
#include <tuple>

namespace test_support {

template <typename Case>
concept NamedByMember = requires(const Case& c) {
    std::string(c.name);
};

template <typename Case>
concept NamedByFunction = requires(const Case& c) {
    { c.Name() } -> std::convertible_to<std::string>;
};

template <typename Case>
concept NamedCase = NamedByMember<Case> || NamedByFunction<Case>;

template <NamedCase Case>
std::string CaseName(const Case& c) {
    if constexpr (NamedByMember<Case>) {
        return std::string(c.name);
    } else {
        return c.Name();
    }
}

// A parameter that is a name already (a script's file name, say).
inline std::string CaseName(const std::string& name) {
    return name;
}

template <NamedCase Case>
void PrintTo(const Case& c, std::ostream* out) {
    if constexpr (requires { c.Description(); }) {
        *out << c.Description();
    } else {
        *out << CaseName(c);
    }
}

// The name generator for INSTANTIATE_TEST_SUITE_P: the case's name, or for
// cases combined by testing::Combine their names joined by the separator;
// with what GoogleTest refuses in a test's name (anything but letters,
// digits and '_') written as '_'.
struct CaseNames {
    const char* separator = "";

    template <typename Param>
    std::string operator()(const testing::TestParamInfo<Param>& info) const {
        std::string name = Joined(info.param);
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    }

private:
    template <typename Case>
    std::string Joined(const Case& c) const {
        return CaseName(c);
    }
    template <typename First, typename... Rest>
    std::string Joined(const std::tuple<First, Rest...>& cases) const {
        return std::apply(
            [this](const First& first, const Rest&... rest) {
                return (CaseName(first) + ... + (separator + CaseName(rest)));
            },
            cases);
    }
};

}  // namespace test_support
