/*
 * Measures time from a static set on the first call, by a steady clock.
 */
#include "StartClock.h"

#include <chrono>

namespace brontovex {

double MillisecondsSinceStart() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace brontovex
