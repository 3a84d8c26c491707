/*
 * Uses one time counter, first for the initial delay and then for each spawn interval.
 */
#include "engagement/TimedSpawnerWithInitialDelay.h"

#include "platform/engine/core/Time.h"

namespace brontovex {

void TimedSpawnerWithInitialDelay::Update() {
    elapsedTime += engine::Time::deltaTime();
    if (InitialDelay > 0.f && !initialDelayElapsed) {
        if (elapsedTime > InitialDelay) {
            // The excess is dropped, so a delay of 2 and an interval of 3 put the first spawn just
            // after 5 seconds.
            elapsedTime = 0.f;
            initialDelayElapsed = true;
        }
        return;
    }
    if (elapsedTime > _nextFrequency) {
        Spawn();
        elapsedTime = 0.f;
    }
}

}  // namespace brontovex
