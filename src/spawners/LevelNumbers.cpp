/*
 * Tests each named value against its own range, logs every failure, and only then disables the
 * owner once.
 */
#include "spawners/LevelNumbers.h"

#include <cmath>
#include <sstream>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Log.h"

namespace brontovex {

bool CheckLevelNumbers(engine::Behaviour& owner, std::initializer_list<LevelNumber> numbers) {
    bool allInRange = true;
    for (const LevelNumber& number : numbers) {
        // Both ends pass: for 0 to 86400, 86400 is accepted, while 86400.5 and NaN are reported.
        if (std::isfinite(number.value) && number.value >= number.min && number.value <= number.max) continue;
        std::ostringstream text;
        text << owner.name() << ": " << number.field << " must be a finite number from " << number.min << " to " << number.max << ", not "
             << number.value;
        engine::Log::Error(text.str());
        allInRange = false;
    }
    // A later check that passes does not switch the component back on.
    if (!allInRange) owner.set_enabled(false);
    return allInRange;
}

}  // namespace brontovex
