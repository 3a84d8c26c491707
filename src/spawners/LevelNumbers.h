#pragma once

#include <initializer_list>
#include <string_view>

namespace engine {
class Behaviour;
}

namespace brontovex {

// One number of level data and the range it must lie in, both ends included.
struct LevelNumber {
    std::string_view field;
    double value;
    double min;
    double max;
};

// The bounds the set-piece components hold their level data to.
inline constexpr double kMaxLevelSeconds = 86400.0;
inline constexpr double kMaxLevelDistance = 100000.0;

// Checks numbers of level data where they enter (when the component wakes, and after a tool sets
// a field). Each number that is not finite or lies outside its range is logged as an error,
// "<object>: <field> must be a finite number from <min> to <max>, not <value>"; if any is, the
// component is switched off, so that it acts on none of them. True when all are in range.
bool CheckLevelNumbers(engine::Behaviour& owner, std::initializer_list<LevelNumber> numbers);

}  // namespace brontovex
