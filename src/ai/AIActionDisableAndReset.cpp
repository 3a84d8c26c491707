/*
 * Switches collider and sprite off on entry and on again on exit, with a move to a random spawn
 * point in between. Both are looked up once, in Initialization, which must therefore run before
 * the first entry.
 */
#include "ai/AIActionDisableAndReset.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/rendering/SpriteRenderer.h"

namespace brontovex {

void AIActionDisableAndReset::Initialization() {
    AIAction::Initialization();
    healthCollider = GetComponent<engine::Collider2D>();
    // The object's own renderer comes first, then its children's.
    spriteRenderer = GetComponentInChildren<engine::SpriteRenderer>();
}

void AIActionDisableAndReset::OnEnterState() {
    AIAction::OnEnterState();
    healthCollider->set_enabled(false);
    spriteRenderer->set_enabled(false);
}

void AIActionDisableAndReset::OnExitState() {
    AIAction::OnExitState();
    // The upper bound of the integer range is exclusive, so the draw gives 0 or 1.
    const engine::GameObject& spawn = engine::Random::Range(0, 2) == 1 ? *topSpawn : *bottomSpawn;
    // Moved before the collider and sprite return, so the jump itself is not seen.
    transform().set_position(spawn.transform().position());
    healthCollider->set_enabled(true);
    spriteRenderer->set_enabled(true);
}

}  // namespace brontovex
