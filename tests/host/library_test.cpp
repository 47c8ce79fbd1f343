/*
 * Loads the Klova library through the platform's loader and checks what can be seen of the loaded
 * module: the library-wide values after start-up, the exports by ordinal and by name, and the
 * model that VBGETMODELINFO leads to. The fixture loads the module before each test and keeps the
 * instance, through which exports are looked up. One test unloads the module and loads it again,
 * and puts the new instance in place of the old.
 */
#include "host/library.h"

#include <gtest/gtest.h>

#include <cstring>

#include "host/control_procedure.h"
#include "host/exports.h"
#include "platform/common/loader/loader.h"
#include "store/library_values.h"
#include "support/platform_fixture.h"

using namespace klova;

namespace {

namespace loader = platform::loader;

class Library : public PlatformTest {
protected:
    void SetUp() override {
        instance_ = platform_.LoadControlLibrary(KlovaModule());
        ASSERT_NE(instance_, 0);
    }
    // The cast is not checked: F has to repeat the export's real signature, since the loader hands
    // back a plain procedure pointer.
    template <typename F>
    F Export(const char* name) {
        return reinterpret_cast<F>(loader::GetProcAddress(instance_, name));
    }
    HINSTANCE instance_ = 0;
};

TEST_F(Library, StartUpKeepsTheInstanceAndInitialisationRegistersOneModel) {
    EXPECT_EQ(LibraryInstance, instance_);
    ASSERT_EQ(host_.Models().size(), 1u);
}

// Deduces the function's type, so that exports with different signatures fit in one table of
// FARPROC.
template <typename Function>
FARPROC Address(Function* function) {
    return reinterpret_cast<FARPROC>(function);
}

TEST_F(Library, StartUpSetsTheLibraryWideValuesAfresh) {
    // Unloaded first, so that the load below is a fresh start-up, which is what has to set the
    // values.
    loader::FreeLibrary(instance_);
    // What controls of an earlier load left behind.
    RecordedHostMode = MODE_RUN;
    // Values other than 0, so that the zeros expected after the load show that start-up wrote
    // them.
    LastMetrics.tmHeight = 30;
    LastMetrics.tmAveCharWidth = 12;
    LastRect = RECT{1, 2, 300, 400};

    instance_ = loader::LoadLibrary(KlovaModule());

    ASSERT_NE(instance_, 0);
    EXPECT_EQ(LibraryInstance, instance_);
    EXPECT_EQ(RecordedHostMode, 0);
    EXPECT_EQ(LastMetrics.tmHeight, 0);
    EXPECT_EQ(LastMetrics.tmAveCharWidth, 0);
    EXPECT_EQ(LastRect.left, 0);
    EXPECT_EQ(LastRect.right, 0);
    EXPECT_EQ(LastRect.bottom, 0);
}

TEST_F(Library, ExportsByOrdinalAndName) {
    struct Export {
        WORD ordinal;
        const char* name;
        FARPROC procedure;
    };
    const Export exports[] = {
        {1, "WEP", Address(&WEP)},
        {2, "GETKLOVAVERSION", Address(&GETKLOVAVERSION)},
        {3, "VBINITCC", Address(&VBINITCC)},
        {5, "KLOVACTLPROC", Address(&KLOVACTLPROC)},
        {6, "SELECTRANGE", Address(&SELECTRANGE)},
        {7, "ADJUSTCOLOR", Address(&ADJUSTCOLOR)},
        {8, "VBGETMODELINFO", Address(&VBGETMODELINFO)},
        {9, "ADDLINE", Address(&ADDLINE)},
    };
    for (const Export& expected : exports) {
        EXPECT_EQ(loader::GetProcAddress(instance_, expected.ordinal), expected.procedure) << expected.name;
        EXPECT_EQ(loader::GetProcAddress(instance_, expected.name), expected.procedure) << expected.name;
    }
    EXPECT_EQ(loader::GetProcAddress(instance_, WORD{4}), nullptr) << "ordinal 4 carries no function";
}

TEST_F(Library, ModelInformationLeadsToTheControlModelWhateverTheArgument) {
    auto getModelInfo = Export<SEGPTR (*)(WORD)>("VBGETMODELINFO");
    SEGPTR info = getModelInfo(0);
    EXPECT_EQ(getModelInfo(0xFFFF), info);
    // Six bytes: a 16-bit word, then at offset 2 the far address of the list of models. That
    // address is not aligned for a SEGPTR, so it is copied out with memcpy.
    const auto* bytes = static_cast<const BYTE*>(MapSL(info, 6));
    EXPECT_EQ(bytes[0] | bytes[1] << 8, 0x0300);
    SEGPTR list;
    std::memcpy(&list, bytes + 2, 4);
    const auto* models = static_cast<const SEGPTR*>(MapSL(list, 8));
    EXPECT_EQ(models[1], 0u) << "one model, then 0";
    const auto* model = static_cast<const BYTE*>(MapSL(models[0], 35));
    SEGPTR procedure;
    std::memcpy(&procedure, model + 6, 4);
    // The model holds a far code address, not a native pointer, so it is resolved before it is
    // compared.
    EXPECT_EQ(loader::ResolveCodeAddress(procedure), reinterpret_cast<FARPROC>(&KLOVACTLPROC));
    // The low byte comes first and the shift binds tighter than the or: 0xE4 and 0x10 give 0x10E4,
    // which is 4324.
    EXPECT_EQ(model[16] | model[17] << 8, 4324);
}

TEST_F(Library, InitialisationAndExitAnswerTheSameWhateverTheArguments) {
    auto initialise = Export<WORD (*)(WORD, WORD)>("VBINITCC");
    auto exitProcedure = Export<INT16 (*)(INT16)>("WEP");
    // The model is registered already: the host's answer to registering it again, whatever the arguments.
    EXPECT_EQ(initialise(0xFFFF, 1), initialise(0x0300, 0));
    EXPECT_EQ(host_.Models().size(), 1u);
    EXPECT_EQ(exitProcedure(0), 1);
    EXPECT_EQ(exitProcedure(-1), 1);
}

}  // namespace
