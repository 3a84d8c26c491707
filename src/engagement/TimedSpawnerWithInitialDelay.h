#pragma once

#include "platform/framework/spawning/TimedSpawner.h"

namespace brontovex {

// A timed spawner that waits InitialDelay seconds after it starts before its first interval, to
// offset spawners from one another; it then spawns one pooled object per interval for as long as
// it exists. Times are sums of frame times.
class TimedSpawnerWithInitialDelay : public framework::TimedSpawner {
public:
    // "This delay must be elapsed before the TimeSpawner starts. (Used to create an offset)"
    // 0 or less: no wait.
    float InitialDelay = 0.f;

    static void Reflect(auto& t) {
        framework::TimedSpawner::Reflect(t);
        t.Field("InitialDelay", &TimedSpawnerWithInitialDelay::InitialDelay);
        t.Value("elapsedTime", &TimedSpawnerWithInitialDelay::elapsedTime);
        t.Value("initialDelayElapsed", &TimedSpawnerWithInitialDelay::initialDelayElapsed);
    }

    // Every frame: adds the frame time; ends the initial wait once it is over (no spawn in that
    // frame), else spawns once the interval is over. Either way the count restarts from 0.
    void Update() override;

private:
    float elapsedTime = 0.f;
    bool initialDelayElapsed = false;
};

}  // namespace brontovex
