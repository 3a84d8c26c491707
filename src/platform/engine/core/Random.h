#pragma once

#include <cstdint>

namespace engine {

// The engine's seeded random source (PCG32), so that the same seed gives the same run.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint32_t NextU32();
    // Uniform in [min, max], both ends included.
    float Range(float min, float max);
    // Uniform in [min, max); min when the bounds are equal; (max, min] when they are swapped.
    int Range(int min, int max);
    // Uniform in [0, 1].
    float Value() { return Range(0.f, 1.f); }

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

// Static access to the running engine's random source, as game code uses it.
class Random {
public:
    static float Range(float min, float max);
    static int Range(int min, int max);
    static float value();
    static void InitState(std::uint64_t seed);
};

}  // namespace engine
