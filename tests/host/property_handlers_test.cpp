/*
 * Reads and writes the control's properties through HM_GETPROPERTY and HM_SETPROPERTY; the array
 * properties pass a PropertyRequest at a far address. The element asked for does not choose the
 * line: the handlers act on the line at ListIndex, so the tests set that field in the record and
 * then call Get, Set or ListText. Refusals are 381 for a bad request or a caret on no line, 30000
 * without a list file and 30001 when a block cannot be read.
 */
#include <gtest/gtest.h>

#include "driver/far_bytes.h"
#include "driver/faulty_file_system.h"
#include "host/errors.h"
#include "host/exports.h"
#include "host/messages.h"
#include "support/called_from.h"
#include "support/klova_control_fixture.h"

namespace {

using driver::FaultyFileSystem;

class PropertyHandlers : public KlovaControlTest {
protected:
    void SetUp() override {
        KlovaControlTest::SetUp();
        control_ = CreateRun();
        for (const char* text : {"zero", "one", "two"}) AddLine(text);
    }
    void AddLine(const char* text) {
        const driver::FarBytes far(text);
        EXPECT_EQ(ADDLINE(Window(control_), far.Address()), 0) << text;
    }
    // The answer and the request's value after an array property read.
    std::pair<LONG, LONG> Get(WPARAM property, WORD element = 0, WORD index = 0) {
        // The value starts as 0x7A7A, a mark that is still there afterwards if the handler refused
        // and wrote nothing.
        FarValue<PropertyRequest> request(PropertyRequest{0x7A7A, element, 0, index});
        LONG answer = Send(control_, HM_GETPROPERTY, property, request.lParam());
        return {answer, request->data};
    }
    LONG Set(WPARAM property, LONG value, WORD element = 0, WORD index = 0) {
        FarValue<PropertyRequest> request(PropertyRequest{value, element, 0, index});
        return Send(control_, HM_SETPROPERTY, property, request.lParam());
    }
    // A default argument is evaluated at the call, so the trace points to the test's line and not
    // to this helper.
    std::string ListText(test_support::Caller caller = test_support::Caller::current()) {
        const test_support::CalledFrom trace(caller, "ListText");
        auto [answer, text] = Get(PROPERTY_LIST);
        EXPECT_EQ(answer, 0);
        return host_.StringText(static_cast<HSZ>(text));
    }
    HCTL control_ = 0;
};

TEST_F(PropertyHandlers, EveryElementIsTheCaretLine) {
    Record(control_).ListIndex = 1;
    EXPECT_EQ(ListText(), "one");
    EXPECT_EQ(Get(PROPERTY_LIST, 2).first, 0);
    EXPECT_EQ(host_.StringText(static_cast<HSZ>(Get(PROPERTY_LIST, 2).second)), "one");
    Record(control_).ListIndex = 2;
    EXPECT_EQ(ListText(), "two");
}

TEST_F(PropertyHandlers, OnlyMinusOneSelects) {
    Record(control_).ListIndex = 2;
    // Each pair is the value written and the value read back. The -1 before the 1 selects the line
    // again, so the 0 read after writing 1 is a real change and not a leftover.
    const std::pair<LONG, LONG> writes[] = {{-1, -1}, {0, 0}, {-1, -1}, {1, 0}, {5, 0}};
    for (auto [written, read] : writes) {
        EXPECT_EQ(Set(PROPERTY_SELECTED, written), 0);
        EXPECT_EQ(Get(PROPERTY_SELECTED), std::make_pair(LONG{0}, read)) << written;
    }
    Record(control_).ListIndex = 1;
    EXPECT_EQ(Get(PROPERTY_SELECTED).second, 0) << "another line is untouched";
}

TEST_F(PropertyHandlers, ItemDataKeepsAnyValue) {
    Record(control_).ListIndex = 0;
    EXPECT_EQ(Set(PROPERTY_ITEMDATA, -123456789), 0);
    Record(control_).ListIndex = 1;
    EXPECT_EQ(Set(PROPERTY_ITEMDATA, 42), 0);
    // Back to the first line after writing the second, to show that each line keeps a value of its
    // own.
    Record(control_).ListIndex = 0;
    EXPECT_EQ(Get(PROPERTY_ITEMDATA).second, -123456789);
}

TEST_F(PropertyHandlers, ABadRequestOrACaretOnNoLineIsRefusedWith381) {
    for (LONG caret : {0, -1, 3, 5000}) {
        Record(control_).ListIndex = caret;
        WORD index = caret == 0 ? 1 : 0;
        for (WPARAM property : {PROPERTY_LIST, PROPERTY_SELECTED, PROPERTY_ITEMDATA}) {
            auto [answer, value] = Get(property, 0, index);
            EXPECT_EQ(answer, 381) << property << " caret " << caret;
            EXPECT_EQ(value, 0x7A7A) << "the cell is left alone";
        }
        EXPECT_EQ(Set(PROPERTY_SELECTED, -1, 0, index), 381);
        EXPECT_EQ(Set(PROPERTY_ITEMDATA, 7, 0, index), 381);
    }
    Record(control_).ListIndex = 0;
    EXPECT_EQ(Get(PROPERTY_SELECTED).second, 0);
    EXPECT_EQ(Get(PROPERTY_ITEMDATA).second, 0);
}

TEST_F(PropertyHandlers, NewIndexIsTheLastLine) {
    // Not an array property, so the far address is that of a plain LONG. Three lines give 2, and
    // an emptied list gives -1.
    FarValue<LONG> cell(99);
    EXPECT_EQ(Send(control_, HM_GETPROPERTY, PROPERTY_NEWINDEX, cell.lParam()), 0);
    EXPECT_EQ(*cell, 2);
    Send(control_, HM_METHOD, METHOD_CLEAR);
    EXPECT_EQ(Send(control_, HM_GETPROPERTY, PROPERTY_NEWINDEX, cell.lParam()), 0);
    EXPECT_EQ(*cell, -1);
}

TEST_F(PropertyHandlers, AControlWithoutAListFileAnswers30000) {
    HCTL design = Create(MODE_DESIGN);
    // The helpers work on control_, so the design-mode control, which has no list file, is swapped
    // in.
    std::swap(control_, design);
    EXPECT_EQ(Get(PROPERTY_LIST).first, 30000);
    EXPECT_EQ(Set(PROPERTY_SELECTED, -1), 30000);
    EXPECT_EQ(Set(PROPERTY_ITEMDATA, 1), 30000);
}

TEST_F(PropertyHandlers, ABlockTheFileRefusesIsNotReadFrom) {
    FaultyFileSystem files;
    HCTL control = CreateRun();
    std::swap(control_, control);
    for (int i = 0; i <= 5000; ++i) AddLine(i == 7 ? "seven" : "line");
    Record(control_).ListIndex = 7;  // in block 0, while block 1 is in the buffer
    // Only reads fail, so the answer 30001 comes from fetching block 0 and not from writing block
    // 1.
    files.fails = [](FaultyFileSystem::Call call, std::int64_t, std::size_t) {
        return call == FaultyFileSystem::Call::Read;
    };
    auto [answer, value] = Get(PROPERTY_LIST);
    EXPECT_EQ(answer, 30001);
    EXPECT_EQ(value, 0x7A7A);
    EXPECT_EQ(Set(PROPERTY_SELECTED, -1), 30001);
    files.fails = nullptr;
    EXPECT_EQ(ListText(), "seven") << "the control works again once the file does";
}

}  // namespace
