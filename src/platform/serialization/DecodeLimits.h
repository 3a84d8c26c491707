#pragma once

#include <cstddef>

namespace nrbf {

// Bounds that keep a hostile stream from costing more than a save file ever needs.
struct DecodeLimits {
    // Larger streams are refused before any of them is read.
    static constexpr std::size_t kMaxStreamSize = 4u << 20;
    // Member and item slots over the whole stream; each costs memory even when a single null
    // run record fills a million of them.
    static constexpr std::size_t kMaxSlots = 1u << 20;
    // Text copied into typed records; a shared string is copied for every reference to it.
    static constexpr std::size_t kMaxTextBytes = 4 * kMaxStreamSize;
    // Objects nested in objects, as typed records read them; bounds the reader's recursion for
    // types that contain themselves.
    static constexpr std::size_t kMaxDepth = 64;
};

}  // namespace nrbf
