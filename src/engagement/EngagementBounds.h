#pragma once

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/Vector3.h"

namespace brontovex {

// The play area of an arena fight: when the fight starts it stops the one-way scrolling and
// closes the level bounds to the arena's cut-offs; when the fight ends it opens the right side
// again over 20 frames and turns the one-way manager back on. Only x coordinates move.
class EngagementBounds : public engine::Behaviour {
public:
    // Forest green, for the arena's outline when debug drawing is on.
    static constexpr engine::Color ArenaOutlineColor{34.f / 255.f, 139.f / 255.f, 34.f / 255.f, 1.f};

    static void Reflect(auto& t) {
        t.Field("leftCutoff", &EngagementBounds::leftCutoff);
        t.Field("rightCutoff", &EngagementBounds::rightCutoff);
        t.Value("originalMin", &EngagementBounds::originalMin);
        t.Value("originalMax", &EngagementBounds::originalMax);
        t.Method("StopOneWayLevelManager", &EngagementBounds::StopOneWayLevelManager);
        t.Method("PreventMovingPastFight", &EngagementBounds::PreventMovingPastFight);
        t.Method("EnableMovingPastFight", &EngagementBounds::EnableMovingPastFight);
        t.Method("StartOneWayLevelManager", &EngagementBounds::StartOneWayLevelManager);
    }

    // Stops the one-way manager following the hero, keeps the min corner as originalMin and moves
    // the left side to leftCutoff.
    void StopOneWayLevelManager();
    // Keeps the max corner as originalMax and moves the right side to rightCutoff.
    void PreventMovingPastFight();
    // Starts the opening routine on this component; its first pass runs inside this call.
    void EnableMovingPastFight();
    // Turns the one-way manager's following back on, towards the right.
    void StartOneWayLevelManager();

    // With debug drawing on, outlines the arena between the two cut-offs.
    void LateUpdate() override;

private:
    // Widens the right side 1 unit per frame from rightCutoff for 19 frames, then puts back the
    // x it had when the fight started.
    engine::Routine SetMaxBoundGradualLerp();

    // "The Left Cutoff of the Enemy Engagement. (Basically, the camera will not pan further to
    // the left past this point.)"
    engine::Ref<engine::GameObject> leftCutoff;
    // "The Right Cutoff of the Enemy Engagement. (Basically, the camera will not pan further to
    // the right past this point, until all enemies are defeated.)"
    engine::Ref<engine::GameObject> rightCutoff;
    engine::Vector3 originalMin;
    engine::Vector3 originalMax;
};

}  // namespace brontovex
