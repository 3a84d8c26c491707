#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

namespace brontovex {

// A trigger area at the end of a chase section: a body on the chase-end layer (9) entering it
// stops the automatic scrolling and fixes the play area between the two cut-offs, each time.
class StopOneWayManager : public engine::Behaviour {
public:
    static constexpr int ChaseEndLayer = 9;

    static void Reflect(auto& t) {
        t.Field("leftCutoff", &StopOneWayManager::leftCutoff);
        t.Field("rightCutoff", &StopOneWayManager::rightCutoff);
    }

    StopOneWayManager() { DeclareNoFrameSteps(); }

    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    // Speed 0, scrolling off, direction Right (the following of the hero is left as it is), then
    // the left and right sides to the cut-offs.
    void StopChaseStartStandardOneWayLevelManager();

    // "The Left Cutoff of the Enemy Engagement. (Basically, the camera will not pan further to
    // the left past this point.)"
    engine::Ref<engine::GameObject> leftCutoff;
    // "The Right Cutoff of the Enemy Engagement. (Basically, the camera will not pan further to
    // the right past this point, until all enemies are defeated.)"
    engine::Ref<engine::GameObject> rightCutoff;
};

}  // namespace brontovex
