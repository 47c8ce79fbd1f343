// Movable global memory with lock counts. Each block has a selector of its
// own, so its far address stays valid while its bytes move. In strict mode a
// movable block really moves whenever its lock count drops to 0: the old bytes
// are poisoned and freed, so an address kept across an unlock is caught.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/common/kernel/kernel.h"
#include "platform/common/kernel/selectors.h"

namespace platform::kernel {
namespace {

constexpr BYTE FREED_POISON = 0xDD;
constexpr BYTE UNINITIALISED = 0xCD;
// Global blocks of a 16-bit system fit one selector's reach.
constexpr DWORD MAX_BLOCK_BYTES = 0x10000;

struct Block {
    BYTE* bytes = nullptr;
    DWORD size = 0;
    WORD lockCount = 0;
    HGLOBAL handle = 0;  // the live block's handle, else 0
    bool movable = false;
};

// Entry 0 never holds a block; it holds this, which no handle of index 0
// reads, where a free entry of any other index holds 0.
constexpr HGLOBAL NO_HANDLE_OF_INDEX_0 = 0xFFFF;

struct GlobalHeap {
    std::size_t indexesUsed = 0;
    DWORD liveBlocks = 0;
    bool strict = true;
};

// Both constant-initialised, so that no call pays for a first-use check.
constinit GlobalHeap heap;
// By selector index, so that finding a block is one step: a control locks and
// unlocks its buffer for every line it touches. Every index has its entry, so
// none is bounds-tested. Zero but for entry 0, so that the entries past the
// highest index used lie in untouched zero pages and cost no memory.
constinit std::array<Block, SELECTOR_INDEXES> blocks{Block{.handle = NO_HANDLE_OF_INDEX_0}};

// A block's handle is its selector with the low bit cleared, so that a
// selector passed as a handle, or a handle as a selector, is refused.
HGLOBAL HandleOf(WORD selector) {
    return static_cast<HGLOBAL>(selector & ~1u);
}
WORD SelectorOf(HGLOBAL handle) {
    return static_cast<WORD>(handle | 1u);
}
std::size_t IndexOf(HGLOBAL handle) {
    return handle >> 3;
}

// The live block of the handle, or nullptr: one comparison tells it from a
// freed one, 0 and a handle of other low bits (a live one reads (index << 3) | 6).
Block* FindBlock(HGLOBAL handle) {
    Block& block = blocks[IndexOf(handle)];
    return block.handle == handle ? &block : nullptr;
}

// Out of line, so that a lock or unlock that finds its block needs no stack frame.
[[noreturn, gnu::cold, gnu::noinline]] void NoSuchBlock(HGLOBAL handle, const char* call) {
    char what[80];
    std::snprintf(what, sizeof what, "%s with %04X, which is no global memory handle", call, handle);
    ProtectionFault(what);
}

Block& BlockOrFault(HGLOBAL handle, const char* call) {
    Block* found = FindBlock(handle);
    if (found == nullptr) NoSuchBlock(handle, call);
    return *found;
}

void Discard(BYTE* bytes, DWORD size) {
    std::memset(bytes, FREED_POISON, size);
    // Keeps the compiler from dropping the poison as a store nobody reads.
    asm volatile("" : : "r"(bytes) : "memory");
    std::free(bytes);
}

// Out of line, so that an unlock that moves nothing needs no stack frame.
[[gnu::noinline]] void MoveBytes(HGLOBAL handle, Block& block) {
    auto* moved = static_cast<BYTE*>(std::malloc(block.size));
    if (moved == nullptr) return;  // no room to move to: stays where it is
    std::memcpy(moved, block.bytes, block.size);
    Discard(block.bytes, block.size);
    block.bytes = moved;
    FindSegment(SelectorOf(handle))->base = moved;
}

}  // namespace

void SetStrictMode(bool on) {
    heap.strict = on;
}
bool StrictMode() {
    return heap.strict;
}

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes) {
    if (bytes == 0 || bytes > MAX_BLOCK_BYTES) return 0;
    auto* memory = static_cast<BYTE*>(std::malloc(bytes));
    if (memory == nullptr) return 0;
    std::memset(memory, (flags & GMEM_ZEROINIT) ? 0 : UNINITIALISED, bytes);
    WORD selector = NewSelector(memory, bytes);
    if (selector == 0) {
        std::free(memory);
        return 0;
    }
    HGLOBAL handle = HandleOf(selector);
    blocks[IndexOf(handle)] = Block{memory, bytes, 0, handle, (flags & GMEM_MOVEABLE) != 0};
    heap.indexesUsed = std::max(heap.indexesUsed, IndexOf(handle) + 1);
    ++heap.liveBlocks;
    return handle;
}

void* GlobalLock(HGLOBAL handle) {
    Block& block = BlockOrFault(handle, "GlobalLock");
    ++block.lockCount;
    return block.bytes;
}

BOOL GlobalUnlock(HGLOBAL handle) {
    Block& block = BlockOrFault(handle, "GlobalUnlock");
    if (block.lockCount == 0) return 0;
    if (--block.lockCount != 0) return 1;
    if (block.movable && heap.strict) MoveBytes(handle, block);
    return 0;
}

HGLOBAL GlobalFree(HGLOBAL handle) {
    Block* found = FindBlock(handle);
    if (found == nullptr) return handle;
    Discard(found->bytes, found->size);
    ReleaseSelector(SelectorOf(handle));
    *found = Block{};
    --heap.liveBlocks;
    return 0;
}

WORD GlobalLockCount(HGLOBAL handle) {
    return BlockOrFault(handle, "GlobalLockCount").lockCount;
}

DWORD GlobalSize(HGLOBAL handle) {
    const Block* found = FindBlock(handle);
    return found == nullptr ? 0 : found->size;
}

bool IsGlobalHandle(HGLOBAL handle) {
    return FindBlock(handle) != nullptr;
}

SEGPTR GlobalSegPtr(HGLOBAL handle) {
    BlockOrFault(handle, "GlobalSegPtr");
    return MAKELONG(0, SelectorOf(handle));
}

void GlobalMove(HGLOBAL handle) {
    Block& block = BlockOrFault(handle, "GlobalMove");
    if (block.lockCount == 0 && block.movable) MoveBytes(handle, block);
}

DWORD GlobalBlockCount() {
    return heap.liveBlocks;
}

void Reset(bool strict) {
    // Only the entries used, entry 0 never: the others have stayed untouched zero pages.
    const auto first = blocks.begin() + 1;
    const auto used = blocks.begin() + static_cast<std::ptrdiff_t>(std::max<std::size_t>(heap.indexesUsed, 1));
    for (auto block = first; block != used; ++block) {
        if (block->handle != 0) std::free(block->bytes);
    }
    std::fill(first, used, Block{});
    heap.indexesUsed = 0;
    heap.liveBlocks = 0;
    heap.strict = strict;
    ResetSelectors();
}

}  // namespace platform::kernel
