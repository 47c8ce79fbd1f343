// Gives each test a fresh reference platform in strict mode, installed
// behind both seams for the test's duration.
#pragma once

#include <gtest/gtest.h>

#include "platform/reference_platform.h"

class ReferencePlatformTest : public testing::Test {
protected:
    platform::ReferencePlatform platform_{true};
    platform::host::ReferenceHost& host_ = platform_.Host();
};
