/*
 * Checks the services a control library asks of its host: the mode, control records, default
 * processing, twips, error messages, properties and host strings. The tests call the Host
 * functions as a control would, then look at the outcome through host_, the host that serves those
 * calls. A host string is known by a handle; HostDerefString turns that into a far address and
 * MapSLString into a pointer to the text. Once the string is destroyed, using the handle or the
 * old address faults.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/common/kernel/kernel.h"
#include "platform/common/user/user.h"
#include "support/probe/probe_library.h"

namespace {

namespace kernel = platform::kernel;
using platform::host::ERR_ILLEGAL_FUNCTION_CALL;

using HostServicesTest = ProbeHostTest;

TEST_F(HostServicesTest, ModeIsRunUntilTheDriverSetsDesign) {
    EXPECT_EQ(HostGetMode(), MODE_RUN);
    host_.SetMode(MODE_DESIGN);
    EXPECT_EQ(HostGetMode(), MODE_DESIGN);
}

TEST_F(HostServicesTest, DerefControlAnswersTheRecordOrZero) {
    HCTL control = Create();
    SEGPTR record = HostDerefControl(control);
    EXPECT_NE(record, 0u);
    EXPECT_EQ(HostDerefControl(0), 0u);
    // A handle that was never given out answers zero, and so does that of a destroyed control
    // below. Controls differ in this from host strings, where a bad handle faults.
    EXPECT_EQ(HostDerefControl(control + 1), 0u);
    host_.DestroyControl(control);
    EXPECT_EQ(HostDerefControl(control), 0u);
}

TEST_F(HostServicesTest, DefaultProcessingAnswersZero) {
    HCTL control = Create();
    HWND window = host_.ControlWindow(control);
    // Messages that raise a standard event, such as WM_SETFOCUS and WM_KEYDOWN, answer zero like
    // the rest.
    for (UINT message : {WM_PAINT, WM_SIZE, WM_SETFOCUS, WM_KEYDOWN, WM_VSCROLL, WM_TIMER, WM_USER})
        EXPECT_EQ(HostDefaultProc(control, window, message, 0, 0), 0) << message;
}

struct TwipsCase {
    LONG twips;
    LONG pixels;
};

TEST_F(HostServicesTest, TwipsAreFifteenToThePixelRoundedToNearest) {
    // The largest INT16 gives 32767 * 15 = 491505, which needs a LONG; the last case below takes
    // it back again.
    for (INT16 pixels : {0, 1, 7, -3, 32767}) EXPECT_EQ(HostXPixelsToTwips(pixels), pixels * 15) << pixels;
    // Half a pixel is 7.5 twips, so 7 gives 0 and 8 gives 1, while 22 is still 1 and 23 is 2.
    // Negative values mirror this: adding 7 and dividing would turn -8 into 0, not -1.
    const TwipsCase cases[] = {{0, 0},    {7, 0},  {8, 1},   {15, 1},     {22, 1},        {23, 2},
                               {195, 13}, {-7, 0}, {-8, -1}, {-195, -13}, {491505, 32767}};
    for (const TwipsCase& c : cases) EXPECT_EQ(HostYTwipsToPixels(c.twips), c.pixels) << c.twips;
}

TEST_F(HostServicesTest, ErrorMessagesAreKeptPerCodeWithTheLastOne) {
    // The answer is the code passed in, so a control can set the message and return its error in
    // one step.
    EXPECT_EQ(HostSetErrorMessage(30000, "Unable to Open List File"), 30000);
    EXPECT_EQ(HostSetErrorMessage(30003, "refused"), 30003);
    EXPECT_EQ(host_.ErrorMessage(30000), "Unable to Open List File");
    EXPECT_EQ(host_.ErrorMessage(30003), "refused");
    // A code with no message of its own gives nothing, not the last message set.
    EXPECT_EQ(host_.ErrorMessage(30001), std::nullopt);
    EXPECT_EQ(host_.LastErrorCode(), 30003);
    EXPECT_EQ(host_.LastErrorMessage(), "refused");
    // A second message for the same code replaces the first.
    HostSetErrorMessage(30000, "again");
    EXPECT_EQ(host_.ErrorMessage(30000), "again");
}

TEST_F(HostServicesTest, CtlNameIsOneHostStringPerControl) {
    HCTL control = Create("Names");
    DWORD first = 0;
    ASSERT_EQ(HostGetControlProperty(control, probe::CTL_NAME_PROPERTY, &first), 0);
    EXPECT_STREQ(MapSLString(HostDerefString(first)), "Names");
    // Counted only after the first reading, since that one may itself make the string.
    std::size_t strings = host_.LiveStringCount();
    DWORD second = 0;
    HostGetControlProperty(control, probe::CTL_NAME_PROPERTY, &second);
    EXPECT_EQ(second, first) << "reading the name again makes no new string";
    EXPECT_EQ(host_.LiveStringCount(), strings);

    HostDestroyString(first);  // a control that does destroy it gets a new one next time
    DWORD third = 0;
    // The handle the host gave out before is dead by now and would fault, so this reading has to
    // supply a live one.
    HostGetControlProperty(control, probe::CTL_NAME_PROPERTY, &third);
    EXPECT_STREQ(MapSLString(HostDerefString(third)), "Names");

    host_.DestroyControl(control);
    EXPECT_FALSE(host_.IsString(third)) << "the name string goes with its control";
}

TEST_F(HostServicesTest, ColoursAreAnsweredAndOtherPropertiesRefused) {
    HCTL control = Create();
    host_.SetBackColor(control, RGB(1, 2, 3));
    DWORD value = 0;
    EXPECT_EQ(HostGetControlProperty(control, probe::BACK_COLOR_PROPERTY, &value), 0);
    EXPECT_EQ(value, RGB(1, 2, 3));
    // The fore colour was never set, and answers black.
    EXPECT_EQ(HostGetControlProperty(control, probe::FORE_COLOR_PROPERTY, &value), 0);
    EXPECT_EQ(value, RGB(0, 0, 0));
    // An own property of the control, a standard one that the host does not answer, and the first
    // number past the list.
    for (WORD property : {probe::LEVEL_PROPERTY, probe::TAG_PROPERTY, probe::PROPERTY_COUNT})
        EXPECT_EQ(HostGetControlProperty(control, property, &value), ERR_ILLEGAL_FUNCTION_CALL) << property;
    EXPECT_EQ(HostGetControlProperty(0, probe::CTL_NAME_PROPERTY, &value), ERR_ILLEGAL_FUNCTION_CALL);
}

// ---- Host strings ----

TEST_F(HostServicesTest, StringsHoldACopyOfTheirText) {
    char text[] = "first line";
    // The first argument is the high word of a control handle here and 0 in the other tests; both
    // give a string.
    HSZ string = HostCreateString(HIWORD(Create()), text);
    // The caller's buffer is overwritten after the call, so a string that only pointed at it would
    // now read differently.
    std::strcpy(text, "changed");
    EXPECT_STREQ(MapSLString(HostDerefString(string)), "first line");
    EXPECT_EQ(host_.StringText(string), "first line");
    // An empty text still gets a handle of its own that can be dereferenced.
    HSZ empty = HostCreateString(0, "");
    EXPECT_NE(empty, string);
    EXPECT_STREQ(MapSLString(HostDerefString(empty)), "");
}

TEST_F(HostServicesTest, DestroyedStringsAreGone) {
    HSZ string = HostCreateString(0, "short-lived");
    std::size_t live = host_.LiveStringCount();
    HostDestroyString(string);
    EXPECT_FALSE(host_.IsString(string));
    EXPECT_EQ(host_.LiveStringCount(), live - 1);
    // Since a handle is not reused, a stale one can be told from a live one, which the death tests
    // below depend on.
    EXPECT_NE(HostCreateString(0, "next"), string) << "handles are not given out again";
}

// Strings live and die in any order: those destroyed from the middle, the
// first and the last are gone, and the rest keep their texts.
TEST_F(HostServicesTest, StringsDestroyedInAnyOrderLeaveTheOthersIntact) {
    const char* const texts[] = {"zero", "one", "two", "three", "four"};
    HSZ strings[5];
    for (int i = 0; i < 5; ++i) strings[i] = HostCreateString(0, texts[i]);
    const std::size_t live = host_.LiveStringCount();
    // From the middle, then the first, then the last, which leaves "one" and "three" with a gap on
    // either side.
    for (const int gone : {2, 0, 4}) HostDestroyString(strings[gone]);
    EXPECT_EQ(host_.LiveStringCount(), live - 3);
    for (int i = 0; i < 5; ++i) {
        const bool kept = i == 1 || i == 3;
        EXPECT_EQ(host_.IsString(strings[i]), kept) << texts[i];
        if (kept) {
            EXPECT_EQ(host_.StringText(strings[i]), texts[i]);
        }
    }
    // A string made after the gaps must not disturb a survivor, so "three" is read once more.
    const HSZ later = HostCreateString(0, "five");
    EXPECT_EQ(host_.StringText(later), "five");
    EXPECT_EQ(host_.StringText(strings[3]), "three");
}

using HostStringsDeathTest = HostServicesTest;

TEST_F(HostStringsDeathTest, UsingADestroyedStringFaults) {
    HSZ string = HostCreateString(0, "gone");
    // The address has to be taken while the string lives, as dereferencing it later faults.
    SEGPTR text = HostDerefString(string);
    HostDestroyString(string);
    // Each death test runs its statement in a child process, so a fault in one leaves the host as
    // it was for the next.
    EXPECT_DEATH(HostDerefString(string), "protection fault: HostDerefString: host string [0-9]+ was destroyed");
    EXPECT_DEATH(HostDestroyString(string), "HostDestroyString: host string [0-9]+ was destroyed");
    EXPECT_DEATH(MapSLString(text), "protection fault: .*no such segment") << "a far address kept past its string";
}

TEST_F(HostStringsDeathTest, UnknownStringsFault) {
    EXPECT_DEATH(HostDerefString(0), "HostDerefString: 0 is no host string");
    // The message gives the handle in decimal: 0x12345 is 74565. A handle never given out is
    // reported in other words than a destroyed one.
    EXPECT_DEATH(HostDestroyString(0x12345), "HostDestroyString: 74565 is no host string");
}

}  // namespace
