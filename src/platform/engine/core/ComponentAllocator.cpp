#include "platform/engine/core/ComponentAllocator.h"

#include <sanitizer/asan_interface.h>

#include <array>
#include <cstdint>
#include <new>

#include "platform/engine/core/Assert.h"

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kReusesReleasedBlocks = false;
#else
constexpr bool kReusesReleasedBlocks = true;
#endif

constexpr std::size_t kGranule = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::size_t kLargestPooled = 512;
constexpr std::size_t kSlabBytes = std::size_t{64} * 1024;

// Slabs are aligned to their size, so a block finds its slab's header by masking its address.
struct SlabHeader {
    std::size_t liveBlocks = 0;
};
constexpr std::size_t kHeaderBytes = (sizeof(SlabHeader) + kGranule - 1) / kGranule * kGranule;
static_assert(kSlabBytes > kHeaderBytes + kLargestPooled, "a slab holds at least one block of every class");
static_assert((kSlabBytes & (kSlabBytes - 1)) == 0, "slab alignment must be a power of two");

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
    SlabHeader* current = nullptr;  // the newest slab, whose unused rest is [next, end)
    std::byte* next = nullptr;
    std::byte* end = nullptr;
};

struct Slabs {
    std::array<SizeClass, kLargestPooled / kGranule + 1> classes{};
    std::size_t held = 0;
};

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule; }

// Never destroyed: components may outlive every other static object.
Slabs& State() {
    static auto* state = new Slabs();
    return *state;
}

// NOLINTNEXTLINE(performance-no-int-to-ptr): masking the address is how a block finds its slab
SlabHeader& SlabOf(void* block) { return *reinterpret_cast<SlabHeader*>(reinterpret_cast<std::uintptr_t>(block) & ~(kSlabBytes - 1)); }

SlabHeader* NewSlab() {
    void* memory = ::operator new (kSlabBytes, std::align_val_t{kSlabBytes});
    ASAN_POISON_MEMORY_REGION(static_cast<std::byte*>(memory) + kHeaderBytes, kSlabBytes - kHeaderBytes);
    ++State().held;
    return ::new (memory) SlabHeader{};
}

void DeleteSlab(SlabHeader* slab) {
    BX_ASSERT(slab->liveBlocks == 0, "a slab is returned only once every block in it is released");
    ASAN_UNPOISON_MEMORY_REGION(slab, kSlabBytes);
    ::operator delete (slab, std::align_val_t{kSlabBytes});
    --State().held;
}

}  // namespace

// Under AddressSanitizer, memory that is not a live component's is poisoned and a released
// block is never handed out again, so every use of a destroyed component is reported; a slab
// whose blocks have all been released then goes back to the general allocator.
void* ComponentAllocator::Allocate(std::size_t size) {
    if (size > kLargestPooled) return ::operator new(size);
    const std::size_t index = ClassOf(size);
    const std::size_t blockBytes = index * kGranule;
    SizeClass& sizeClass = State().classes[index];
    if (FreeBlock* block = sizeClass.free) {
        ASAN_UNPOISON_MEMORY_REGION(block, blockBytes);
        sizeClass.free = block->next;
        ++SlabOf(block).liveBlocks;
        return block;
    }
    if (sizeClass.current == nullptr || static_cast<std::size_t>(sizeClass.end - sizeClass.next) < blockBytes) {
        SlabHeader* previous = sizeClass.current;
        sizeClass.current = NewSlab();
        sizeClass.next = reinterpret_cast<std::byte*>(sizeClass.current) + kHeaderBytes;
        sizeClass.end = reinterpret_cast<std::byte*>(sizeClass.current) + kSlabBytes;
        if (!kReusesReleasedBlocks && previous && previous->liveBlocks == 0) DeleteSlab(previous);
    }
    void* block = sizeClass.next;
    sizeClass.next += blockBytes;
    ++sizeClass.current->liveBlocks;
    ASAN_UNPOISON_MEMORY_REGION(block, blockBytes);
    return block;
}

void ComponentAllocator::Release(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size > kLargestPooled) {
        ::operator delete(block);
        return;
    }
    SizeClass& sizeClass = State().classes[ClassOf(size)];
    SlabHeader& slab = SlabOf(block);
    BX_ASSERT(slab.liveBlocks > 0, "a block is released once");
    --slab.liveBlocks;
    if (kReusesReleasedBlocks) sizeClass.free = ::new (block) FreeBlock{sizeClass.free};
    ASAN_POISON_MEMORY_REGION(block, ClassOf(size) * kGranule);
    // A block that is never reused leaves its slab empty for good once the last one goes; the
    // newest slab stays, as its unused rest still serves the next components.
    if (!kReusesReleasedBlocks && slab.liveBlocks == 0 && &slab != sizeClass.current) DeleteSlab(&slab);
}

std::size_t ComponentAllocator::SlabsHeld() noexcept { return State().held; }

}  // namespace engine
