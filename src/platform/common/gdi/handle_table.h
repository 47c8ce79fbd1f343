// The slots behind one kind of GDI handle.
//
// A handle is 16 bits: the kind in the top two, a generation tag in the next
// six, the slot in the low eight. A freed slot is taken again only with the
// next generation, and free slots are taken in turn rather than the last one
// freed first, so a stale handle is refused until 63 more objects of its kind
// have passed through its very slot. Contexts, pens and brushes are made and
// deleted on every paint; this keeps their values from coming back at once.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "view/win16.h"

namespace platform::gdi {

enum class HandleKind : WORD { Context = 0, Font = 1, Pen = 2, Brush = 3 };

inline HandleKind KindOfHandle(WORD handle) {
    return static_cast<HandleKind>(handle >> 14);
}

template <typename T>
class HandleTable {
public:
    explicit HandleTable(HandleKind kind) : kind_(kind) {}

    // The new object's handle, or 0 when every slot is taken.
    WORD Add(T value) {
        for (std::size_t tried = 0; tried < SLOT_COUNT; ++tried) {
            const std::size_t index = (next_ + tried) % SLOT_COUNT;
            Slot& slot = slots_[index];
            if (slot.value) continue;
            // Generation 0 is never given out, so no handle is 0.
            slot.generation = static_cast<WORD>(slot.generation % GENERATION_LIMIT + 1);
            slot.value.emplace(std::move(value));
            next_ = (index + 1) % SLOT_COUNT;
            return HandleOf(index);
        }
        return 0;
    }

    // The object a handle names, or null for a handle of another kind, a freed
    // object or a value that was never given out.
    T* Find(WORD handle) {
        if (KindOfHandle(handle) != kind_) return nullptr;
        Slot& slot = slots_[handle & SLOT_MASK];
        if (!slot.value || slot.generation != ((handle >> SLOT_BITS) & GENERATION_MASK)) return nullptr;
        return &*slot.value;
    }

    bool Remove(WORD handle) {
        if (Find(handle) == nullptr) return false;
        slots_[handle & SLOT_MASK].value.reset();
        return true;
    }

    // Frees every object for which keep(handle) is false.
    template <typename Keep>
    void RemoveAllBut(Keep keep) {
        for (std::size_t index = 0; index < SLOT_COUNT; ++index)
            if (slots_[index].value && !keep(HandleOf(index))) slots_[index].value.reset();
    }

    // The objects for whose handles counted(handle) is true.
    template <typename Counted>
    std::size_t Count(Counted counted) const {
        std::size_t count = 0;
        for (std::size_t index = 0; index < SLOT_COUNT; ++index)
            count += slots_[index].value && counted(HandleOf(index)) ? 1 : 0;
        return count;
    }

    template <typename Predicate>
    bool Any(Predicate predicate) const {
        for (const Slot& slot : slots_)
            if (slot.value && predicate(*slot.value)) return true;
        return false;
    }

private:
    static constexpr int SLOT_BITS = 8;
    static constexpr std::size_t SLOT_COUNT = std::size_t{1} << SLOT_BITS;
    static constexpr WORD SLOT_MASK = SLOT_COUNT - 1;
    static constexpr WORD GENERATION_MASK = 0x3F;
    static constexpr WORD GENERATION_LIMIT = GENERATION_MASK;

    struct Slot {
        WORD generation = 0;
        std::optional<T> value;
    };

    WORD HandleOf(std::size_t index) const {
        return static_cast<WORD>((static_cast<WORD>(kind_) << 14) | (slots_[index].generation << SLOT_BITS) | index);
    }

    HandleKind kind_;
    std::array<Slot, SLOT_COUNT> slots_{};
    std::size_t next_ = 0;
};

}  // namespace platform::gdi
