/*
 * Produces the engine's repeatable random numbers: a 64-bit state advances once per draw and is
 * scrambled into 32 bits, which the Range functions map to an interval. The static Random
 * functions use the running engine's source, so their callers share one sequence and an additional
 * draw shifts the later results.
 */
#include "platform/engine/core/Random.h"

#include "platform/engine/core/Engine.h"

namespace engine {

void RandomSource::Seed(std::uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the generator to run through its full period.
    increment_ = (seed << 1u) | 1u;
    NextU32();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    NextU32();
}

std::uint32_t RandomSource::NextU32() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask turns a shift by 32, undefined when rot is 0, into a shift by 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float RandomSource::Range(float min, float max) {
    // 24 random bits over 2^24 - 1 steps reach both ends exactly.
    constexpr float kSteps = 16777215.f;
    const float unit = static_cast<float>(NextU32() >> 8u) / kSteps;
    return min + (max - min) * unit;
}

int RandomSource::Range(int min, int max) {
    // Returns without using up a draw, and keeps span from being 0 in the modulo below.
    if (min == max) return min;
    const bool swapped = max < min;
    // Range(5, 2) gives low 3 and span 3, so 3, 4 or 5. The 64-bit arithmetic keeps the widest int
    // bounds from overflowing.
    const std::int64_t low = swapped ? std::int64_t{max} + 1 : min;
    const std::uint64_t span = swapped ? std::uint64_t(std::int64_t{min} - max) : std::uint64_t(std::int64_t{max} - min);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t draw;
    do draw = NextU32();
    while (draw >= limit);
    return static_cast<int>(low + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float min, float max) { return Engine::Current().random().Range(min, max); }
int Random::Range(int min, int max) { return Engine::Current().random().Range(min, max); }
float Random::value() { return Engine::Current().random().Value(); }
void Random::InitState(std::uint64_t seed) { Engine::Current().random().Seed(seed); }

}  // namespace engine
