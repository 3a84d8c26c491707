#include "platform/engine/core/ComponentAllocator.h"

#include <sanitizer/asan_interface.h>

#include <array>
#include <new>

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kReusesReleasedBlocks = false;
#else
constexpr bool kReusesReleasedBlocks = true;
#endif

constexpr std::size_t kGranule = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::size_t kLargestPooled = 512;
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
    std::byte* next = nullptr;  // the unused rest of the newest slab
    std::byte* end = nullptr;
};

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule; }

// Never destroyed: components may outlive every other static object.
std::array<SizeClass, kLargestPooled / kGranule + 1>& Classes() {
    static auto* classes = new std::array<SizeClass, kLargestPooled / kGranule + 1>();
    return *classes;
}

}  // namespace

// Under AddressSanitizer, memory that is not a live component's is poisoned and a released
// block is never handed out again, so every use of a destroyed component is reported.
void* ComponentAllocator::Allocate(std::size_t size) {
    if (size > kLargestPooled) return ::operator new(size);
    const std::size_t index = ClassOf(size);
    const std::size_t blockBytes = index * kGranule;
    SizeClass& sizeClass = Classes()[index];
    if (FreeBlock* block = sizeClass.free) {
        ASAN_UNPOISON_MEMORY_REGION(block, blockBytes);
        sizeClass.free = block->next;
        return block;
    }
    if (sizeClass.next == nullptr || static_cast<std::size_t>(sizeClass.end - sizeClass.next) < blockBytes) {
        sizeClass.next = static_cast<std::byte*>(::operator new(kSlabBytes));
        sizeClass.end = sizeClass.next + kSlabBytes;
        ASAN_POISON_MEMORY_REGION(sizeClass.next, kSlabBytes);
    }
    void* block = sizeClass.next;
    sizeClass.next += blockBytes;
    ASAN_UNPOISON_MEMORY_REGION(block, blockBytes);
    return block;
}

void ComponentAllocator::Release(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size > kLargestPooled) {
        ::operator delete(block);
        return;
    }
    SizeClass& sizeClass = Classes()[ClassOf(size)];
    if (kReusesReleasedBlocks) sizeClass.free = ::new (block) FreeBlock{sizeClass.free};
    ASAN_POISON_MEMORY_REGION(block, ClassOf(size) * kGranule);
}

}  // namespace engine
