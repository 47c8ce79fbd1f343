// The control's own properties as the host handles them by their flags
// (the assignments it refuses: property_refusals_test.cpp).
#include <gtest/gtest.h>

#include <string>

#include "host/errors.h"
#include "host_properties/host_properties_fixture.h"
#include "support/case_names.h"

namespace {

using test_support::PrintTo;

namespace host = platform::host;

// One assignment and the value that must be read afterwards. The two differ where the host
// converts: the text "1" becomes the number 1 for ListStyle, 5 becomes -1 for NoResize, and the
// number 12 becomes the text "12" for Tabs.
struct StoredSet {
    const char* name;
    const char* property;  // as the host names it
    WORD mode;
    PropertyValue value;
    PropertyValue readBack;
};

class HostStoredProperties : public HostProperties, public testing::WithParamInterface<StoredSet> {};

// 0x200: the value is in the record before HM_SETPROPERTY; 0x2000: it is read
// from there without asking the control.
TEST_P(HostStoredProperties, AreInTheRecordAndReadFromIt) {
    const StoredSet& c = GetParam();
    HCTL control = Create(c.mode);
    // Four lines make the indices 0 to 3 real, which covers the 2 and 3 that the ListIndex cases
    // set. At design time adding a line fails for want of a list file, so those cases go without.
    if (c.mode == MODE_RUN) AddLines(control, {"a", "b", "c", "d"});
    ASSERT_EQ(host_.SetProperty(control, c.property, std::nullopt, c.value), 0);
    // The set above succeeded, so the name is known and the optional holds a number.
    WORD number = *host_.PropertyNumber(control, c.property);
    EXPECT_TRUE(Reached(HM_CHECKPROPERTY, number));
    EXPECT_EQ(Read(control, c.property), c.readBack);
    EXPECT_FALSE(Reached(HM_GETPROPERTY, number));
}

// MultiSelect and ListStyle are set at design time because the host refuses them at run time.
INSTANTIATE_TEST_SUITE_P(
    ByType, HostStoredProperties,
    testing::Values(StoredSet{"MultiSelect", "MultiSelect", MODE_DESIGN, LONG{2}, LONG{2}},
                    StoredSet{"ListStyleFromAText", "ListStyle", MODE_DESIGN, std::string("1"), LONG{1}},
                    StoredSet{"ListIndex", "ListIndex", MODE_RUN, LONG{2}, LONG{2}},
                    StoredSet{"ListIndexFromAPaddedText", "ListIndex", MODE_RUN, std::string(" 3 "), LONG{3}},
                    StoredSet{"HScroll", "HScroll", MODE_RUN, LONG{-1}, LONG{-1}},
                    StoredSet{"NoResizeFromAnyNonZero", "NoResize", MODE_RUN, LONG{5}, LONG{-1}},
                    StoredSet{"NoResizeFromZero", "NoResize", MODE_RUN, LONG{0}, LONG{0}},
                    StoredSet{"Tabs", "Tabs", MODE_RUN, std::string("8, 16"), std::string("8, 16")},
                    StoredSet{"TabsFromANumber", "Tabs", MODE_RUN, LONG{12}, std::string("12")}),
    test_support::CaseNames{});

// A store must write just the bytes of its property's type. The neighbouring bytes are marked or
// remembered beforehand, so a store that is too wide shows as a changed neighbour.
TEST_F(HostProperties, StoredValuesHaveTheirTypesWidths) {
    HCTL control = CreateRun();
    Record(control).Reserved25[0] = 0x77;  // the byte after NoResize
    ASSERT_EQ(host_.SetProperty(control, "NoResize", std::nullopt, LONG{-1}), 0);
    ASSERT_EQ(host_.SetProperty(control, "ListIndex", std::nullopt, LONG{-2}), 0);
    // Taken after ListIndex is set, so that just the ListStyle store lies between this value and
    // its check.
    LONG firstBlock = Record(control).BlockPos[0];  // the bytes after ListStyle
    // The host refuses ListStyle at run time, so the mode is switched under the existing control,
    // whose record stays in place.
    host_.SetMode(MODE_DESIGN);
    ASSERT_EQ(host_.SetProperty(control, "ListStyle", std::nullopt, LONG{1}), 0);
    ControlRecord& r = Record(control);
    EXPECT_EQ(+r.NoResize, -1);
    EXPECT_EQ(r.Reserved25[0], 0x77);
    EXPECT_EQ(+r.ListIndex, -2);
    EXPECT_EQ(r.ListStyle, 1);
    EXPECT_EQ(+r.BlockPos[0], firstBlock);
    EXPECT_EQ(+r.Tabs, 0u) << "the bytes before ListStyle";
}

TEST_F(HostProperties, TheNoticeFollowsTheStoredValue) {
    HCTL control = CreateRun();
    // Cleared so that the 1 found below must come from the set that follows.
    Record(control).LayoutChanged = 0;
    ASSERT_EQ(host_.SetProperty(control, "HScroll", std::nullopt, LONG{-1}), 0);
    EXPECT_EQ(+Record(control).LayoutChanged, 1) << "HM_SETPROPERTY reached the control";

    // The host stores the text, but the stops are worked out by the control when the notice
    // arrives, so a count of 2 shows that the text was in the record by then.
    ASSERT_EQ(host_.SetProperty(control, "Tabs", std::nullopt, std::string("8, 16")), 0);
    ControlRecord& r = Record(control);
    EXPECT_EQ(+r.TabCount, 2);
    EXPECT_EQ(+r.TabStops[0], 8);
    EXPECT_EQ(+r.TabStops[1], 16);
    // The control acts on the Tabs notice and still passes it on to default processing, where the
    // spy sees it.
    EXPECT_TRUE(Reached(HM_SETPROPERTY, PROPERTY_TABS));
}

TEST_F(HostProperties, ANewTextReplacesTheOldString) {
    HCTL control = CreateRun();
    ASSERT_EQ(host_.SetProperty(control, "Tabs", std::nullopt, std::string("4")), 0);
    HSZ first = Record(control).Tabs;
    // One Tabs string is already alive here. The next set creates one and destroys one, which
    // leaves the count the same.
    std::size_t strings = host_.LiveStringCount();
    ASSERT_EQ(host_.SetProperty(control, "Tabs", std::nullopt, std::string("6, 9")), 0);
    HSZ second = Record(control).Tabs;
    EXPECT_NE(second, first);
    EXPECT_FALSE(host_.IsString(first));
    EXPECT_EQ(host_.StringText(second), "6, 9");
    EXPECT_EQ(host_.LiveStringCount(), strings);

    // From here on the saved handle is looked at, not the record of the destroyed control.
    host_.DestroyControl(control);
    EXPECT_FALSE(host_.IsString(second)) << "the record's string goes with the control";
}

TEST_F(HostProperties, AControlsCheckAnswerRefusesTheSet) {
    HCTL control = CreateRun();
    // Default processing answering DEFAULT_ANSWER stands for a control that refuses.
    DefaultProcSpy refusing(host_);
    Record(control).LayoutChanged = 0;
    // The check comes before the store, so a refusal leaves the record as it was and sends no
    // notice, and the control's answer becomes the result of the set.
    EXPECT_EQ(host_.SetProperty(control, "HScroll", std::nullopt, LONG{-1}), DefaultProcSpy::DEFAULT_ANSWER);
    EXPECT_EQ(+Record(control).HScroll, 0);
    EXPECT_EQ(+Record(control).LayoutChanged, 0) << "no HM_SETPROPERTY";
    EXPECT_EQ(host_.SetProperty(control, "Tabs", std::nullopt, std::string("8")), DefaultProcSpy::DEFAULT_ANSWER);
    // For a text, the record must not be left holding the handle of a string made for the refused
    // set.
    EXPECT_EQ(+Record(control).Tabs, 0u);
    EXPECT_EQ(+Record(control).TabCount, 0);
}

TEST_F(HostProperties, TheNoticesAnswerIsTheSetsResult) {
    HCTL control = CreateRun();
    AddLines(control, {"only"});
    // Written straight into the record, past the host. The element 0 asked for below does exist,
    // but the control goes by ListIndex, so its answer to HM_SETPROPERTY is an error although the
    // check had passed.
    Record(control).ListIndex = 7;  // no line: the control answers 381
    EXPECT_EQ(host_.SetProperty(control, "ItemData", WORD{0}, LONG{5}), ERR_BAD_PROPERTY_INDEX);
    EXPECT_TRUE(Reached(HM_CHECKPROPERTY, PROPERTY_ITEMDATA));
}

// Arrays: the control gets a PropertyRequest with the element number and
// answers for the caret line, whatever the element.
TEST_F(HostProperties, ArrayElementsGoThroughARequest) {
    HCTL control = CreateRun();
    AddLines(control, {"zero", "one", "two"});
    ASSERT_EQ(host_.SetProperty(control, "ListIndex", std::nullopt, LONG{1}), 0);
    EXPECT_EQ(host_.SetProperty(control, "ItemData", WORD{9}, LONG{4242}), 0);
    EXPECT_EQ(host_.SetProperty(control, "Selected", WORD{9}, LONG{-1}), 0);
    EXPECT_EQ(Read(control, "ItemData", WORD{0}), PropertyValue{LONG{4242}});
    EXPECT_EQ(Read(control, "Selected", WORD{2}), PropertyValue{LONG{-1}});
    EXPECT_EQ(Read(control, "List", WORD{0}), PropertyValue{std::string("one")});
    // The index of the line added last, which is 2 after three lines; moving the caret does not
    // change it.
    EXPECT_EQ(Read(control, "NewIndex"), PropertyValue{LONG{2}});
    EXPECT_EQ(Read(control, "ListCount"), PropertyValue{LONG{3}});
    EXPECT_FALSE(Reached(HM_GETPROPERTY, PROPERTY_LISTCOUNT)) << "read from the record";

    ASSERT_EQ(host_.SetProperty(control, "ListIndex", std::nullopt, LONG{2}), 0);
    EXPECT_EQ(Read(control, "Selected", WORD{9}), PropertyValue{LONG{0}});
    EXPECT_EQ(Read(control, "List", WORD{9}), PropertyValue{std::string("two")});
}

TEST_F(HostProperties, ListReadsLeaveNoStringsBehind) {
    HCTL control = CreateRun();
    AddLines(control, {"kept"});
    ASSERT_EQ(host_.SetProperty(control, "ListIndex", std::nullopt, LONG{0}), 0);
    // Counted after the line and the caret are in place, so the difference is down to the calls
    // below.
    std::size_t strings = host_.LiveStringCount();
    // Repeated so that a string left behind by each read would raise the count by three.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Read(control, "List", WORD{0}), PropertyValue{std::string("kept")});
    EXPECT_EQ(host_.LiveStringCount(), strings);
    // A set of List is left to default processing by the control, and its string goes too.
    EXPECT_EQ(host_.SetProperty(control, "List", WORD{0}, std::string("new")), 0);
    EXPECT_EQ(host_.LiveStringCount(), strings);
}

TEST_F(HostProperties, AControlsReadAnswerIsTheReadsError) {
    HCTL control = CreateRun();
    AddLines(control, {"a"});
    // With -1 there is no caret line to answer for, so reading List fails even though element 0
    // exists.
    Record(control).ListIndex = -1;
    EXPECT_EQ(host_.GetProperty(control, "List", WORD{0}).error, ERR_BAD_PROPERTY_INDEX);
    EXPECT_EQ(host_.ErrorMessage(ERR_BAD_PROPERTY_INDEX), "Invalid property array index");
}

TEST_F(HostProperties, ReadRefusals) {
    HCTL control = Create(MODE_DESIGN);
    // Five reads that the host refuses by itself: a property without a value at design time, an
    // array without an element, an element for a property that is no array, an unknown name and an
    // unknown number. The check after them shows that no property message came through default
    // processing.
    EXPECT_EQ(host_.GetProperty(control, "ListCount").error, host::ERR_NOT_AT_DESIGN_TIME);
    EXPECT_EQ(host_.GetProperty(control, "List").error, host::ERR_ARRAY_INDEX_MISSING);
    EXPECT_EQ(host_.GetProperty(control, "Tabs", WORD{1}).error, host::ERR_WRONG_ARGUMENT_COUNT);
    EXPECT_EQ(host_.GetProperty(control, "Nothing").error, host::ERR_NO_SUCH_PROPERTY_OR_METHOD);
    EXPECT_EQ(host_.GetProperty(control, WORD{37}).error, host::ERR_NO_SUCH_PROPERTY_OR_METHOD);
    EXPECT_FALSE(AnyPropertyMessage());
    EXPECT_EQ(Read(control, "tabs"), PropertyValue{std::string()}) << "names without case; no string yet";
}

TEST_F(HostProperties, PropertiesByNumberAreTheSame) {
    HCTL control = CreateRun();
    EXPECT_EQ(host_.PropertyNumber(control, "Tabs"), PROPERTY_TABS);
    EXPECT_EQ(host_.PropertyNumber(control, "MultiSelect"), PROPERTY_MULTISELECT);
    EXPECT_EQ(host_.PropertyNumber(control, "Parent"), WORD{33});
    // A WORD in place of the name picks the property by its number. Setting and reading both
    // accept it.
    EXPECT_EQ(host_.SetProperty(control, WORD{PROPERTY_HSCROLL}, std::nullopt, LONG{-1}), 0);
    EXPECT_EQ(host_.GetProperty(control, WORD{PROPERTY_HSCROLL}).value, PropertyValue{LONG{-1}});
}

}  // namespace
