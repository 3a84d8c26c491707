#pragma once

#include "platform/framework/pickups/Star.h"

namespace brontovex {

// A star of a level that stays hidden once collected: when the level starts again, a star whose
// flag is set in the level's saved record hides itself, so it is neither picked nor counted
// twice.
class BrontovexStar : public framework::Star {
public:
    // Before the first frame, when the progress manager has read the save file: the base's
    // start step, then DisableIfAlreadyCollected.
    void Start() override;

    static void Reflect(auto& t) { Star::Reflect(t); }

protected:
    // Disable when StarID is a valid index of the active level's CollectedStars and that flag
    // is set. A level missing from the progress manager's list is a level-data fault: the star
    // says so and stays in play.
    virtual void DisableIfAlreadyCollected();
    // Hides the star's object.
    virtual void Disable();
};

}  // namespace brontovex
