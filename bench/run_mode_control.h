// A run-mode Klova control on the driver's form, strict mode off, driven
// only as a Basic program and a user drive it: the ADDLINE export, the
// host's properties and methods, keys and clicks.
#pragma once

#include <cstdint>
#include <string>

#include "driver/klova_form.h"
#include "store/control_record.h"

namespace bench {

constexpr LONG FIVE_MILLION = 5'000'000;
constexpr LONG ONE_MILLION = 1'000'000;
// The list lengths every operation is measured at, to show how its cost grows.
constexpr LONG LIST_SIZES[] = {1'000, 10'000, 100'000, ONE_MILLION, FIVE_MILLION};

class RunModeControl {
public:
    // A control showing PAGE_ROWS rows of the system font, in the given MultiSelect mode.
    explicit RunModeControl(WORD multiSelect = 0);
    RunModeControl(const RunModeControl&) = delete;
    RunModeControl& operator=(const RunModeControl&) = delete;

    static constexpr INT16 PAGE_ROWS = 40;

    // Appends the sample lines from ListCount on until the list holds lines.
    // False when the control refused one.
    bool FillTo(LONG lines);
    // Appends the sample lines first .. last - 1; answers how many were refused.
    LONG AppendSampleLines(LONG first, LONG last);

    // A property's number, as a compiled Basic program refers to it: the
    // host's look-up by name is for scripts, and costs more than the access.
    WORD Property(const char* name) const;
    void SetProperty(WORD property, LONG value);
    void SetProperty(const char* name, LONG value) { SetProperty(Property(name), value); }
    // The List property at ListIndex, as a Basic program reads it.
    std::string ListText();
    void Paint();
    void KeyDown(INT16 virtualKey, bool ctrl = false);
    // A plain click in the middle of a visible row.
    void ClickRow(INT16 row);
    void Clear();
    void DestroyControl();

    const ControlRecord& Record() const;
    HCTL Control() const { return control_; }
    // The size of the list file now, its buffered bytes written out first.
    std::int64_t ListFileBytes();

private:
    driver::KlovaForm klova_;
    HCTL control_ = 0;
    HWND window_ = 0;
    WORD list_ = 0;
};

}  // namespace bench
