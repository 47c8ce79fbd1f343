// Host-level actions (action_codes.h) done one after another on a fresh
// reference platform in strict mode, with the library loaded and a form of
// up to two controls, whose list-file calls can be made to fail. It keeps
// the texts each control accepted, so that a check can tell whether its
// list still reads back as given. The fuzzer and the soak drive it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "driver/action_reader.h"
#include "driver/faulty_list_file_system.h"
#include "driver/klova_form.h"
#include "driver/platform_resources.h"

namespace driver {

const char* ActionName(Action action);

// How much of each list a check reads again: none; every line through the
// list file; and also through the store's reader, as the programs read a
// list, with the selected ranges it gives.
enum class ReadBack { None, ListFile, ListFileAndReader };

class ActionSession {
public:
    static constexpr std::size_t SLOTS = 2;

    // Throws std::runtime_error when the library does not load.
    ActionSession();
    ActionSession(const ActionSession&) = delete;
    ActionSession& operator=(const ActionSession&) = delete;

    // Reads the action's arguments and does it.
    void Do(Action action, ActionReader& input);
    // Appends count lines prefix + 0, prefix + 1, ... through ADDLINE, up to
    // the first refused; none for an empty slot. Answers the lines taken.
    std::size_t AddLines(std::size_t slot, std::size_t count, const std::string& prefix);

    // The first thing found wrong with a live control: a broken invariant, or
    // with a read-back its list's lines not those it accepted. No fault fires
    // during the check.
    std::optional<std::string> Check(ReadBack readBack);
    // Destroys the controls; the first thing they left: a list file in the
    // folder, or a resource of the platform more than at the start.
    std::optional<std::string> DestroyAll(const std::string& listFileFolder);

    KlovaForm& Klova() { return *klova_; }
    std::optional<HCTL> Control(std::uint8_t slotByte) const;

private:
    // Fills stop at these, so that a check of every line stays quick.
    static constexpr std::int32_t MOST_LINES = 15000;
    static constexpr std::size_t MOST_TEXT_BYTES = 4 << 20;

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
    // AddLines; bounded: stops at MOST_LINES lines or MOST_TEXT_BYTES of text.
    std::size_t Append(std::size_t slot, std::size_t count, const std::string& prefix, bool bounded);
    void Focus(ActionReader& input);
    void FileFault(ActionReader& input);

    // The slot of the control whose window this is, if any.
    std::optional<std::size_t> SlotOfWindow(HWND window) const;
    void Accepted(std::size_t slot, LONG answer, const char* text);
    // The control's list was emptied or the control is gone.
    void ForgetLines(std::size_t slot);
    HWND WindowArgument(ActionReader& input) const;
    // What the store's reader gives of the slot's list, if it is not what was accepted.
    std::optional<std::string> CheckReader(std::size_t slot) const;
    // A value for the host's property machinery: a number or a text.
    platform::host::PropertyValue Value(ActionReader& input);

    std::unique_ptr<KlovaForm> klova_;
    FaultyListFileSystem files_;
    std::array<HCTL, SLOTS> controls_{};
    // The texts each control accepted, in order: what its list must read back.
    std::array<std::vector<std::string>, SLOTS> accepted_;
    std::array<std::size_t, SLOTS> acceptedBytes_{};
    PlatformResources before_;
    // The kind of list-file call that fails next, and how many more of them.
    FaultyListFileSystem::Call faultyCall_ = FaultyListFileSystem::Call::Write;
    int faultsLeft_ = 0;
};

}  // namespace driver
