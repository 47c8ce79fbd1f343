// Properties stored with a form, restored when a control is made.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "host_properties/host_properties_fixture.h"
#include "platform/common/kernel/kernel.h"
#include "platform/common/user/user.h"
#include "support/called_from.h"

namespace {

namespace kernel = platform::kernel;
namespace user = platform::user;
using platform::host::StoredProperty;

// Creates KlovaBox controls from lists of stored name and value pairs and checks where each value
// ends up: in the control's own record, in the host's state, or nowhere when one of them is
// refused. CreateWith sets the host's mode before it creates the control, so each test picks run
// or design time for itself. The refusal test calls the host directly, since it expects an
// exception and gets no control back.
class StoredAtCreation : public HostProperties {
protected:
    HCTL CreateWith(WORD mode, const std::vector<StoredProperty>& stored,
                    test_support::Caller caller = test_support::Caller::current()) {
        const test_support::CalledFrom trace(caller, "CreateWith");
        host_.SetMode(mode);
        platform::host::ControlCreation made = host_.CreateControl(form_, "KlovaBox", "", 10, 10, 200, 162, stored);
        EXPECT_EQ(made.answer, 0);
        return made.control;
    }
};

TEST_F(StoredAtCreation, OwnPropertiesAreInTheRecordAndTold) {
    HCTL control = CreateWith(MODE_RUN, {{"Tabs", std::string("8, 16")},
                                         {"MultiSelect", LONG{2}},
                                         {"HScroll", std::string("-1")},
                                         {"ListStyle", LONG{1}}});
    ControlRecord& r = Record(control);
    EXPECT_EQ(r.MultiSelect, 2) << "set only at design time, yet restored at run time";
    EXPECT_EQ(r.ListStyle, 1);
    // HScroll is stored as the text "-1" and must end up as the number -1, while MultiSelect and
    // ListStyle come as LONG. The unary plus hands the macro a promoted copy of the field instead
    // of a reference to it.
    EXPECT_EQ(+r.HScroll, -1);
    EXPECT_EQ(+r.LayoutChanged, 1) << "HM_SETPROPERTY for HScroll";
    EXPECT_EQ(host_.StringText(r.Tabs), "8, 16");
    // An assert, because the two stops below mean nothing unless both numbers of the text were
    // read.
    ASSERT_EQ(+r.TabCount, 2) << "HM_SETPROPERTY for Tabs";
    EXPECT_EQ(+r.TabStops[0], 8);
    EXPECT_EQ(+r.TabStops[1], 16);
    EXPECT_TRUE(Reached(HM_SETPROPERTY, PROPERTY_MULTISELECT));
    EXPECT_FALSE(Reached(HM_CHECKPROPERTY, PROPERTY_MULTISELECT)) << "restoring is no set";
}

TEST_F(StoredAtCreation, ADesignModeControlGetsThemToo) {
    HCTL control = CreateWith(MODE_DESIGN, {{"Tabs", std::string("5")}, {"NoResize", LONG{-1}}});
    // The text holds one number, so the count is 1, against 2 for "8, 16" above.
    EXPECT_EQ(+Record(control).TabCount, 1);
    EXPECT_EQ(+Record(control).NoResize, -1);
}

TEST_F(StoredAtCreation, StandardPropertiesGoIntoTheHostsState) {
    HCTL control = CreateWith(MODE_RUN, {{"CtlName", std::string("Stored")},
                                         {"Left", LONG{40}},
                                         {"Width", LONG{120}},
                                         {"BackColor", LONG{RGB(9, 9, 9)}},
                                         {"Tag", std::string("kept")},
                                         {"FontSize", LONG{12}}});
    EXPECT_EQ(host_.ControlName(control), "Stored");
    // The stored 40 wins over the 10 given to CreateControl. Top is not in the list and so keeps
    // its 10, and the stored Width of 120 replaces the 200.
    EXPECT_EQ(Read(control, "Left"), PropertyValue{LONG{40}});
    EXPECT_EQ(Read(control, "Top"), PropertyValue{LONG{10}});
    EXPECT_EQ(Read(control, "Width"), PropertyValue{LONG{120}});
    EXPECT_EQ(host_.BackColor(control), RGB(9, 9, 9));
    EXPECT_EQ(Read(control, "Tag"), PropertyValue{std::string("kept")});
    EXPECT_NE(+Record(control).Font, 0) << "WM_SETFONT with the stored font";
}

TEST_F(StoredAtCreation, ARefusedPropertyMakesNothing) {
    // The first property of each list is good and the second is the one refused. A creation that
    // fails halfway and leaves behind what it made for Tabs then shows in the counts below.
    const std::vector<std::vector<StoredProperty>> refused = {
        {{"Tabs", std::string("8")}, {"NoSuchProperty", LONG{1}}},
        {{"Tabs", std::string("8")}, {"ListIndex", LONG{1}}},  // not stored with a form
        {{"Tabs", std::string("8")}, {"hWnd", LONG{1}}},
        {{"Tabs", std::string("8")}, {"MultiSelect", LONG{3}}},
        {{"Tabs", std::string("8")}, {"HScroll", std::string("yes")}},
        {{"Tabs", std::string("8")}, {"FontName", std::string("No Such Face")}},
    };
    host_.SetMode(MODE_RUN);
    // Both counts are taken once, before the first attempt, so every refusal must bring them back
    // to the same values.
    const DWORD blocks = kernel::GlobalBlockCount();
    const std::size_t strings = host_.LiveStringCount();
    for (const std::vector<StoredProperty>& stored : refused) {
        // The message names the second entry, the refused one, to tell which list failed.
        EXPECT_THROW(host_.CreateControl(form_, "KlovaBox", "", 0, 0, 100, 100, stored), std::invalid_argument)
            << stored[1].name;
        EXPECT_EQ(kernel::GlobalBlockCount(), blocks);
        EXPECT_EQ(host_.LiveStringCount(), strings);
    }
}

TEST_F(StoredAtCreation, TheRestoredStringGoesWithTheControl) {
    // Counted before the creation and not after it, so the check covers the strings the creation
    // adds as well as those the destruction frees.
    const std::size_t strings = host_.LiveStringCount();
    HCTL control = CreateWith(MODE_RUN, {{"Tabs", std::string("8, 16")}});
    host_.DestroyControl(control);
    EXPECT_EQ(host_.LiveStringCount(), strings);
}

}  // namespace
