/*
 * Brings up the platform, loads the Klova library into it, looks up its exports and creates the
 * form, in that order; Create and AddLine then work through these.
 */
#include "driver/klova_form.h"

#include <stdexcept>

#include "driver/stop_signals.h"
#include "host/library.h"

namespace driver {
namespace {

constexpr char KLOVA_CLASS[] = "KlovaBox";

HINSTANCE LoadKlova(platform::Platform& platform) {
    const HINSTANCE library = platform.LoadControlLibrary(KlovaModule());
    if (library == 0) throw std::runtime_error("the Klova library does not load");
    return library;
}

}  // namespace

// Members are built in the order the class declares them, so host_ is ready before form_ needs it.
KlovaForm::KlovaForm(bool strict, INT16 width, INT16 height)
    : platform_(strict),
      library_(LoadKlova(platform_)),
      exports_(library_),
      form_(host_.CreateForm(0, 0, width, height)) {}

ControlCreation KlovaForm::Create(WORD mode, const std::string& name, const Placement& where,
                                  const std::vector<StoredProperty>& stored) {
    host_.SetMode(mode);
    return host_.CreateControl(form_, KLOVA_CLASS, name, where.x, where.y, where.width, where.height, stored);
}

INT16 KlovaForm::AddLine(HWND window, std::string_view text) {
    // Checked before the text is held, so a stop leaves the line buffer as it was.
    StopIfAsked();
    return exports_.AddLine(window, addLineText_.Hold(text));
}

}  // namespace driver
