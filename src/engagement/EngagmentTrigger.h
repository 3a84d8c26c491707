#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace brontovex {

class EnemyEngagement;

// A trigger area in front of an arena: the player character walking in starts the fight it
// points to, once. Its object carries the trigger collider.
class EngagmentTrigger : public engine::Behaviour {
public:
    static void Reflect(auto& t) { t.Field("enemyEngagement", &EngagmentTrigger::enemyEngagement); }

    EngagmentTrigger() { DeclareNoFrameSteps(); }

    // Reports a trigger without an engagement; such a trigger ignores every body.
    void Start() override;
    // Starts the engagement when it has not started and the entering object's own Character is
    // the player.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Ref<EnemyEngagement> enemyEngagement;
};

}  // namespace brontovex
