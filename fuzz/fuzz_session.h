// One fuzzer input's run: a fresh reference platform in strict mode with the
// library loaded and a form holding up to two controls, the input's actions
// done on them one after another, and the invariant check of every live
// control after each action. Whatever breaks stops the program with a
// message: a check that fails, a protection fault of the platform, or a
// sanitizer's report.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "action_reader.h"
#include "driver/faulty_file_system.h"
#include "driver/klova_form.h"
#include "driver/platform_resources.h"

namespace fuzz {

class FuzzSession {
public:
    // The list files go to the fuzzer's own folder (list_file_directory.h).
    FuzzSession();
    FuzzSession(const FuzzSession&) = delete;
    FuzzSession& operator=(const FuzzSession&) = delete;

    void Run(ActionReader& input);
    // Destroys the controls and the form, then checks that nothing of theirs is left.
    void Finish();

private:
    static constexpr std::size_t SLOTS = 2;
    // Fills stop at these, so that the check of every line after each action stays quick.
    static constexpr std::int32_t MOST_LINES = 15000;
    static constexpr std::size_t MOST_TEXT_BYTES = 4 << 20;

    void Do(Action action, ActionReader& input);
    void Create(ActionReader& input);
    void Destroy(std::size_t slot);
    void SetProperty(ActionReader& input, bool text);
    void GetProperty(ActionReader& input);
    void Method(ActionReader& input);
    void Export(Action action, ActionReader& input);
    void Message(ActionReader& input);
    void Key(ActionReader& input);
    void Mouse(Action action, ActionReader& input);
    void Resize(ActionReader& input);
    void Fill(ActionReader& input);
    void Focus(ActionReader& input);
    void FileFault(ActionReader& input);

    std::optional<HCTL> Control(std::uint8_t slotByte) const;
    // The slot of the control whose window this is, if any.
    std::optional<std::size_t> SlotOfWindow(HWND window) const;
    void Accepted(std::size_t slot, LONG answer, const char* text);
    // The control's list was emptied or the control is gone.
    void ForgetLines(std::size_t slot);
    HWND WindowArgument(ActionReader& input) const;
    // A value for the host's property machinery: a number or a text.
    platform::host::PropertyValue Value(ActionReader& input);
    void CheckInvariants(Action after);
    void CheckReader(std::size_t slot, const std::string& action) const;

    std::unique_ptr<driver::KlovaForm> klova_;
    driver::FaultyFileSystem files_;
    std::array<HCTL, SLOTS> controls_{};
    // The texts each control accepted, in order: what its list must read back.
    std::array<std::vector<std::string>, SLOTS> accepted_;
    std::array<std::size_t, SLOTS> acceptedBytes_{};
    driver::PlatformResources before_;
    // The kind of list-file call that fails next, and how many more of them.
    driver::FaultyFileSystem::Call faultyCall_ = driver::FaultyFileSystem::Call::Write;
    int faultsLeft_ = 0;
};

}  // namespace fuzz
