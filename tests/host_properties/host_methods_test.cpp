// Methods through the reference host: HM_METHOD with its arguments.
#include <gtest/gtest.h>

#include "host/errors.h"
#include "host_properties/host_properties_fixture.h"

using namespace klova;

namespace {

namespace host = platform::host;

TEST_F(HostProperties, AddItemTakesTheTextAsAHostString) {
    HCTL control = CreateRun();
    // Counted once the control exists, so strings that came with it make no difference.
    const std::size_t strings = host_.LiveStringCount();
    EXPECT_EQ(host_.InvokeMethod(control, METHOD_ADDITEM, "first line"), 0);
    EXPECT_EQ(host_.InvokeMethod(control, METHOD_ADDITEM, "second"), 0);
    EXPECT_EQ(host_.LiveStringCount(), strings) << "the argument's string is destroyed after the call";
    EXPECT_EQ(Read(control, "ListCount"), PropertyValue{LONG{2}});
    ASSERT_EQ(host_.SetProperty(control, "ListIndex", std::nullopt, LONG{0}), 0);
    EXPECT_EQ(Read(control, "List", WORD{0}), PropertyValue{std::string("first line")});
}

TEST_F(HostProperties, ClearEmptiesTheList) {
    HCTL control = CreateRun();
    AddLines(control, {"a", "b"});
    EXPECT_EQ(host_.InvokeMethod(control, METHOD_CLEAR), 0);
    EXPECT_EQ(Read(control, "ListCount"), PropertyValue{LONG{0}});
    // With no line left there is no newest one either, and NewIndex goes to -1.
    EXPECT_EQ(Read(control, "NewIndex"), PropertyValue{LONG{-1}});
}

TEST_F(HostProperties, AMethodTheControlDoesNotKnowIsRefusedByTheHost) {
    HCTL control = CreateRun();
    // The control hands a method number it does not know to default processing, where the spy
    // records it, and the host's answer there becomes the result of the call.
    EXPECT_EQ(host_.InvokeMethod(control, 7), host::ERR_NO_SUCH_PROPERTY_OR_METHOD);
    EXPECT_TRUE(Reached(HM_METHOD, 7)) << "through default processing";
    EXPECT_EQ(host_.ErrorMessage(host::ERR_NO_SUCH_PROPERTY_OR_METHOD),
              "Object doesn't support this property or method");
}

TEST_F(HostProperties, TheControlsErrorComesBackWithItsText) {
    HCTL control = Create(MODE_DESIGN);  // no list file
    // The control's error number passes through InvokeMethod unchanged, and ErrorMessage can find
    // a text for it as it does for the host's own numbers.
    EXPECT_EQ(host_.InvokeMethod(control, METHOD_ADDITEM, "x"), ERR_OPEN_LIST_FILE);
    EXPECT_EQ(host_.ErrorMessage(ERR_OPEN_LIST_FILE), "Unable to Open List File");
}

TEST(HostErrorTexts, EachOwnNumberHasItsText) {
    const std::pair<WORD, const char*> texts[] = {
        {host::ERR_INVALID_PROPERTY_VALUE, "Invalid property value"},
        {host::ERR_NOT_SET_AT_RUN_TIME, "Property cannot be set at run time"},
        {host::ERR_READ_ONLY, "Property is read-only"},
        {host::ERR_NOT_AT_DESIGN_TIME, "Property not available at design time"},
        {host::ERR_TYPE_MISMATCH, "Type mismatch"},
    };
    // Compares the characters; a plain equality check on two char pointers would compare
    // addresses.
    for (auto [code, text] : texts) EXPECT_STREQ(host::HostErrorText(code), text) << code;
    EXPECT_EQ(host::HostErrorText(30000), nullptr) << "the control's numbers are the control's";
}

}  // namespace
