// Gives each test a fresh reference platform in strict mode, installed
// behind both seams for the test's duration.
#pragma once

#include <gtest/gtest.h>

#include "platform/common/platform.h"

class PlatformTest : public testing::Test {
protected:
    platform::Platform platform_{true};
    platform::host::ControlHost& host_ = platform_.Host();
};
