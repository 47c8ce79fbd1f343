// A fixture's helper that asserts names the test's line that called it: it
// takes `test_support::Caller caller = test_support::Caller::current()` as
// its last parameter and opens a CalledFrom with it first, so that a failure
// inside it carries "file:line: the helper's name" in its trace, and nested
// helpers a line for each.
#pragma once

#include <gtest/gtest.h>

#include <source_location>
#include <string>

namespace test_support {

using Caller = std::source_location;

class CalledFrom {
public:
    CalledFrom(const Caller& caller, const std::string& helper)
        : trace_(caller.file_name(), static_cast<int>(caller.line()), helper) {}
    CalledFrom(const CalledFrom&) = delete;
    CalledFrom& operator=(const CalledFrom&) = delete;

private:
    testing::ScopedTrace trace_;
};

}  // namespace test_support
