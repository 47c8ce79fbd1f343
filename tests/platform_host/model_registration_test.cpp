/*
 * Checks what the host takes in when a control library is loaded: the library's initialisation is
 * called with a version and the mode, and the model it registers is decoded from its binary record
 * into a ControlModel with property and event lists. The ModelRegistration tests find the probe
 * already loaded, while the ControlLibraryLoading tests make a platform of their own to vary the
 * mode or the answer. probe::Observed() holds both what the probe was told and the answer it is to
 * give, so it is reset before such a load. The death tests hand over damaged records, which must
 * fault and not be registered.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/common/kernel/kernel.h"
#include "support/probe/probe_library.h"

namespace {

namespace kernel = platform::kernel;
using platform::host::ControlModel;

using ModelRegistration = ProbeHostTest;

TEST_F(ModelRegistration, InitialisationGetsTheInterfaceVersionAndTheRunMode) {
    EXPECT_EQ(probe::Observed().initVersion, 0x0300);
    EXPECT_EQ(probe::Observed().initRuntime, 1);
}

TEST_F(ModelRegistration, TheModelRecordIsDecoded) {
    ASSERT_EQ(host_.Models().size(), 1u);
    const ControlModel& model = host_.Models()[0];
    EXPECT_EQ(model.library, probe::Observed().instance);
    // A far address has the offset in its low word and the selector of the segment in its high
    // word.
    EXPECT_EQ(model.address, MAKELONG(probe::ModelOffset(), probe::Observed().dataSelector));
    EXPECT_EQ(model.version, 0x0300);
    EXPECT_EQ(model.flags, 0x13u);
    EXPECT_EQ(reinterpret_cast<FARPROC>(model.procedure), probe::ControlProcedure());
    EXPECT_EQ(model.classStyle, probe::CLASS_STYLE);
    EXPECT_EQ(model.windowStyle, probe::WINDOW_STYLE);
    EXPECT_EQ(model.recordSize, probe::RECORD_SIZE);
    EXPECT_EQ(model.bitmapId, 8000);
    EXPECT_EQ(model.defaultName, "Probe");
    EXPECT_EQ(model.className, "ProbeBox");
    EXPECT_EQ(model.parentClassName, "");
    EXPECT_EQ(model.defaultProperty, 0);
    EXPECT_EQ(model.defaultEvent, 1);
    EXPECT_EQ(model.valueProperty, 0);
    EXPECT_EQ(model.controlVersion, 7);
}

TEST_F(ModelRegistration, PropertyListTellsStandardFromOwnProperties) {
    const ControlModel& model = host_.Models()[0];
    ASSERT_EQ(model.properties.size(), probe::PROPERTY_COUNT);
    EXPECT_EQ(model.properties[probe::CTL_NAME_PROPERTY].standard, 0);
    EXPECT_EQ(model.properties[probe::BACK_COLOR_PROPERTY].standard, 3);
    EXPECT_EQ(model.properties[probe::FORE_COLOR_PROPERTY].standard, 4);
    EXPECT_EQ(model.properties[probe::TAG_PROPERTY].standard, 25);
    // The lookup goes from a standard number to the place in this model's list; 9 is a number the
    // probe does not list, and finds nothing.
    EXPECT_EQ(model.PropertyNumberOf(4), probe::FORE_COLOR_PROPERTY);
    EXPECT_EQ(model.PropertyNumberOf(9), std::nullopt);

    const auto& level = model.properties[probe::LEVEL_PROPERTY];
    ASSERT_FALSE(level.standard);
    EXPECT_EQ(level.info.name, "Level");
    EXPECT_EQ(level.info.flags, 0x2206u);
    EXPECT_EQ(level.info.dataPosition, 8);
    EXPECT_EQ(level.info.defaultValue, 1);
    EXPECT_EQ(level.info.enumerationTexts, (std::vector<std::string>{"Low", "High"}));
    // The texts stand for the values from 0 up, so two of them make 1 the largest.
    EXPECT_EQ(level.info.enumerationMaximum, 1);
}

TEST_F(ModelRegistration, EventListNamesEveryEventAndTypesOwnParameters) {
    const ControlModel& model = host_.Models()[0];
    ASSERT_EQ(model.events.size(), probe::EVENT_COUNT);
    const char* names[] = {"Click", "GotFocus", "LostFocus", "Slide", "KeyDown", "MouseDown", "MouseUp"};
    // The names are in the order of the model's list, which is what numbers the events.
    for (WORD event = 0; event < probe::EVENT_COUNT; ++event) EXPECT_EQ(model.EventName(event), names[event]);
    // A number past the list gives an empty name and no fault.
    EXPECT_EQ(model.EventName(probe::EVENT_COUNT), "");
    EXPECT_EQ(model.EventNumberOf(platform::host::EVENT_GOTFOCUS), probe::GOT_FOCUS_EVENT);
    EXPECT_EQ(model.EventNumberOf(platform::host::EVENT_DBLCLICK), std::nullopt);

    const auto& slide = model.events[probe::SLIDE_EVENT].info;
    EXPECT_EQ(slide.parameterTypes, (std::vector<WORD>{3, 1, 3}));
    // Each parameter takes two words, the size of a far address, so three of them take six.
    EXPECT_EQ(slide.parameterWords, 6);
    EXPECT_EQ(slide.parameterProfile, "left As Single, code As Integer, right As Single");
}

TEST_F(ModelRegistration, AClassRegisteredTwiceIsRefused) {
    SEGPTR model = host_.Models()[0].address;
    // The record is the very one already registered, so only the repetition can be the cause of
    // the refusal, and the first model stays.
    EXPECT_EQ(host_.HostRegisterModel(probe::Observed().instance, model), 0);
    EXPECT_EQ(host_.Models().size(), 1u);
}

TEST(ControlLibraryLoading, RefusedInitialisationUnloadsTheLibrary) {
    platform::Platform platform;
    probe::Reset();
    // Set after the reset, which would otherwise undo it.
    probe::Observed().initAnswer = 0;
    EXPECT_EQ(platform.LoadControlLibrary(probe::Module()), 0);
    // A library that refuses to start leaves no model behind, so the same platform can load it
    // again below.
    EXPECT_TRUE(platform.Host().Models().empty());
    probe::Observed().initAnswer = 1;
    EXPECT_NE(platform.LoadControlLibrary(probe::Module()), 0);
    EXPECT_EQ(probe::Observed().initRuntime, 1);
}

TEST(ControlLibraryLoading, DesignModeInitialisesForDesign) {
    platform::Platform platform;
    probe::Reset();
    // The mode has to be set before loading, because the library is told of it only in its
    // initialisation.
    platform.Host().SetMode(MODE_DESIGN);
    ASSERT_NE(platform.LoadControlLibrary(probe::Module()), 0);
    EXPECT_EQ(probe::Observed().initRuntime, 0);
}

TEST(ControlLibraryLoading, ALibraryWithoutInitialisationIsRefused) {
    platform::Platform platform;
    constexpr BYTE data[16] = {};
    // The answer is 0, the same as for a library whose initialisation refuses.
    EXPECT_EQ(platform.LoadControlLibrary({"BARE", nullptr, {}, data, {}}), 0);
}

using ModelRegistrationDeathTest = ModelRegistration;

// A copy of the probe's data segment in a block of its own, with the control
// procedure's far address changed by delta.
SEGPTR ModelCopyWithProcedureMovedBy(int delta) {
    std::span<const BYTE> image = probe::Module().dataSegment;
    // A separate block keeps the change away from the segment that the registered model lives in.
    HGLOBAL block = kernel::GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(image.size()));
    auto* bytes = static_cast<BYTE*>(kernel::MapSL(kernel::GlobalSegPtr(block), static_cast<DWORD>(image.size())));
    // The bytes come from the loaded segment; the module's image serves only for the size.
    std::memcpy(bytes, kernel::MapSL(MAKELONG(0, probe::Observed().dataSelector), 1), image.size());
    DWORD procedure;
    // The procedure's far address is at byte 6 of the record. It is copied out and back, as it
    // need not be aligned for a DWORD.
    std::memcpy(&procedure, bytes + probe::ModelOffset() + 6, 4);
    procedure += delta;
    std::memcpy(bytes + probe::ModelOffset() + 6, &procedure, 4);
    // The whole segment was copied, so offsets within it still hold and only the selector differs
    // from the real model's address.
    return MAKELONG(probe::ModelOffset(), HIWORD(kernel::GlobalSegPtr(block)));
}

TEST_F(ModelRegistrationDeathTest, AControlProcedureThatIsNoExportFaults) {
    // One byte past the real procedure is still close to an export, so this shows that the address
    // has to match one exactly.
    SEGPTR model = ModelCopyWithProcedureMovedBy(1);
    EXPECT_DEATH(host_.HostRegisterModel(probe::Observed().instance, model), "no export of PROBE");
}

TEST_F(ModelRegistrationDeathTest, AModelOutsideItsSegmentFaults) {
    // The record starts 20 bytes before the end of the segment, so its start is inside but the
    // rest runs out of it.
    SEGPTR model = MAKELONG(static_cast<WORD>(probe::Module().dataSegment.size() - 20), probe::Observed().dataSelector);
    EXPECT_DEATH(host_.HostRegisterModel(probe::Observed().instance, model), "outside the segment");
}

}  // namespace
