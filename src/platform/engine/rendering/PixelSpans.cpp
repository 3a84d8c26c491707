#include "platform/engine/rendering/PixelSpans.h"

#include <cstdint>

namespace engine {

namespace {

// x / 255 rounded to nearest, exact for x in 0..255×255 (on two 16-bit lanes at once).
constexpr std::uint32_t DivideLanesBy255(std::uint32_t lanes) {
    lanes += 0x00800080u;
    return ((lanes + ((lanes >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

}  // namespace

// Two channels per multiply (red and blue, then green and alpha); the loop has no branch, so the
// compiler vectorises it, and the AVX2 clone is chosen at run time where the processor has it.
// Clang 14 (the fuzz build) leaves callers of a cloned member function unresolved at link time,
// so only GCC clones it.
#if defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void PixelSpans::Blend(Rgba* __restrict destination, const Rgba* __restrict source, int count) {
    for (int i = 0; i < count; ++i) {
        const std::uint32_t s = source[i];
        const std::uint32_t d = destination[i];
        const std::uint32_t a = s >> 24;
        const std::uint32_t rest = 255u - a;
        const std::uint32_t rb = DivideLanesBy255((s & 0x00ff00ffu) * a + (d & 0x00ff00ffu) * rest);
        const std::uint32_t g = DivideLanesBy255(((s >> 8) & 0xffu) * a + ((d >> 8) & 0xffu) * rest);
        destination[i] = rb | (g << 8) | 0xff000000u;
    }
}

void PixelSpans::Tint(Rgba* __restrict destination, const Rgba* __restrict source, int count, Rgba tint) {
    const std::uint32_t tr = tint & 0xffu, tg = (tint >> 8) & 0xffu, tb = (tint >> 16) & 0xffu, ta = tint >> 24;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t s = source[i];
        const std::uint32_t rb = DivideLanesBy255((s & 0xffu) * tr | ((s >> 16) & 0xffu) * tb << 16);
        const std::uint32_t ga = DivideLanesBy255(((s >> 8) & 0xffu) * tg | (s >> 24) * ta << 16);
        destination[i] = rb | (ga << 8);
    }
}

void PixelSpans::Reverse(Rgba* __restrict destination, const Rgba* __restrict source, int count) {
    for (int i = 0; i < count; ++i) destination[i] = source[count - 1 - i];
}

}  // namespace engine
