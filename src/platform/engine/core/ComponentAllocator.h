#pragma once

#include <cstddef>

namespace engine {

// Where components live. Blocks of one size class come from shared slabs, so components made one
// after another sit next to each other in memory rather than wherever the general allocator put
// them among objects, names and lists; the frame loop, which visits them in creation order, then
// reads memory nearly in sequence. A released block goes back to its size class for the next
// component of that size, so the slabs held are bounded by the most components alive at once.
// Large components go to the general allocator. Components are made and destroyed on the
// engine's thread only. Under AddressSanitizer released blocks are poisoned and never reused, and
// a slab goes back to the general allocator once every block in it has been released.
class ComponentAllocator {
public:
    static void* Allocate(std::size_t size);
    static void Release(void* block, std::size_t size) noexcept;
    // Slabs taken from the general allocator and not yet given back.
    [[nodiscard]] static std::size_t SlabsHeld() noexcept;
};

}  // namespace engine
