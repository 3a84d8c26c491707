#pragma once

#include <cstdint>

#include "platform/engine/core/Routine.h"

namespace engine {
class Component;
}

namespace brontovex {

// When the continue that follows a failed rewarded video may ask for the video again. After a
// Failed report while the video is still owed, continuing asks again by itself at most
// MaximumAutomaticRetries times, at least MinimumSecondsBetweenRequests of real time after the
// previous request; after that it waits for the player's next continue. Every listener hears
// the same report, so a retry already waiting takes the place of the others.
class RewardedVideoRetry {
public:
    static constexpr int MaximumAutomaticRetries = 2;
    static constexpr float MinimumSecondsBetweenRequests = 2.f;

    // Every request that reaches the service; one the player made starts the count again.
    static void NoteRequest();
    // Continues (the progress manager's LoadFurthestLevelBeaten) once the pause between requests
    // is over, as a routine of `owner`, unless one is waiting or the retries are used up.
    static void ContinueAfterFailure(engine::Component& owner);

    static int retriesUsed() { return retriesUsed_; }
    // A new run: no retry used, none waiting, no earlier request.
    static void Reset();

private:
    static engine::Routine ContinueWhenDue(std::uint64_t generation, float due);

    static inline int retriesUsed_ = 0;
    static inline bool waiting_ = false;
    static inline bool retrying_ = false;
    static inline bool requested_ = false;
    static inline float lastRequest_ = 0.f;
    // Changes with every request the player makes, so a retry waiting from before stands down.
    static inline std::uint64_t generation_ = 0;
};

}  // namespace brontovex
