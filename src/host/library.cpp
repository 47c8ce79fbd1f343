#include "host/library.h"

#include "host/exports.h"
#include "host/model_tables.h"
#include "host/toolbox_bitmaps.h"
#include "store/library_values.h"

using namespace klova;

namespace {

// The selector of the library's data segment, which the system hands to the
// start-up; the tables' far addresses are built on it.
WORD dataSelector = 0;

SEGPTR DataAddress(WORD nearReference) {
    return MAKELONG(nearReference, dataSelector);
}

}  // namespace

INT16 LibMain(HINSTANCE instance, WORD dataSegment, WORD /*heapSize*/, LPSTR /*commandLine*/) {
    ResetLibraryValues(instance);
    dataSelector = dataSegment;
    return 1;
}

INT16 WEP(INT16 /*exitType*/) {
    return 1;
}

WORD VBINITCC(WORD /*version*/, WORD /*runtime*/) {
    return HostRegisterModel(LibraryInstance, DataAddress(LibraryDataSegment().layout.controlModel));
}

SEGPTR VBGETMODELINFO(WORD /*version*/) {
    return DataAddress(LibraryDataSegment().layout.modelInfo);
}

const ModuleDefinition& KlovaModule() {
    const DataSegmentImage& image = LibraryDataSegment();
    static const ModuleDefinition MODULE{
        .name = "KLOVA",
        .startup = &LibMain,
        .exports = LibraryExports(),
        .dataSegment = std::span<const BYTE>(image.bytes.data(), image.size),
        .fixups = image.codeFixups,
        .dataFixups = image.dataFixups,
        .resources = ToolboxBitmaps(),
    };
    return MODULE;
}
