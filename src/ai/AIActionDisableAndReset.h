#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/framework/ai/AIAction.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace brontovex {

// Hides the enemy while its state lasts (no sprite, no contacts; brain and movement go on) and,
// on leaving it, puts it back at the top or the bottom spawn point, drawn 50/50.
class AIActionDisableAndReset : public framework::AIAction {
public:
    static void Reflect(auto& t) {
        AIAction::Reflect(t);
        t.Field("bottomSpawn", &AIActionDisableAndReset::bottomSpawn);
        t.Field("topSpawn", &AIActionDisableAndReset::topSpawn);
    }

    void PerformAction() override {}
    // The base initialization, then the first 2D collider of the object and its sprite renderer
    // (else the first among its children).
    void Initialization() override;
    // The base entry step, then the collider and the renderer off (either missing: a
    // null-reference error).
    void OnEnterState() override;
    // The base exit step; the object moves to topSpawn (1) or bottomSpawn (0), drawn from the
    // engine's random generator; then the collider and the renderer on again. A missing spawn
    // point is a null-reference error, and the enemy stays hidden.
    void OnExitState() override;

private:
    engine::Ref<engine::Collider2D> healthCollider;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::GameObject> bottomSpawn;
    engine::Ref<engine::GameObject> topSpawn;
};

}  // namespace brontovex
