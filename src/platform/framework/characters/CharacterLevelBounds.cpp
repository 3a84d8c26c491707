/*
 * Keeps a character within the level's bounds, or reacts when it leaves them. After each move it
 * measures how far the controller's box sticks out past each of the four edges and applies that
 * edge's configured behavior. Dead characters are ignored.
 */
#include "platform/framework/characters/CharacterLevelBounds.h"

#include "platform/framework/characters/Character.h"
#include "platform/framework/characters/PlatformerController.h"
#include "platform/framework/health/Health.h"
#include "platform/framework/level/LevelManager.h"

namespace framework {

using Conditions = CharacterStates::CharacterConditions;

void CharacterLevelBounds::AfterMoveProcessAbility() {
    const LevelManager* level = LevelManager::Instance();
    Character* character = _character.get();
    PlatformerController* controller = _controller.get();
    if (!level || !character || !controller || character->ConditionState.CurrentState == Conditions::Dead) return;
    const Bounds& bounds = level->LevelBounds;
    // Overshoot is positive only outside: with bounds.min.x -10, a box centred at -9.75 with half
    // width 0.5 reaches -10.25, giving 0.25 on the left.
    const PlatformerController::Box box = controller->Bounds();
    const struct {
        BoundsBehavior behavior;
        int axis;
        int side;
        float overshoot;
    } edges[] = {{Left, 0, -1, bounds.min.x - (box.center.x - box.half.x)},
                 {Right, 0, 1, (box.center.x + box.half.x) - bounds.max.x},
                 {Bottom, 1, -1, bounds.min.y - (box.center.y - box.half.y)},
                 {Top, 1, 1, (box.center.y + box.half.y) - bounds.max.y}};
    for (const auto& edge : edges)
        if (edge.overshoot > 0.f && edge.behavior != BoundsBehavior::Nothing) {
            Apply(edge.behavior, edge.axis, edge.side, edge.overshoot);
            // A Kill on one edge ends the loop, so a corner hit does not also push or bounce the
            // dead character.
            if (character->ConditionState.CurrentState == Conditions::Dead) return;
        }
}

// Dereferences the character and controller unchecked; the caller has already tested both.
void CharacterLevelBounds::Apply(BoundsBehavior behavior, int axis, int side, float overshoot) {
    Character& character = *_character;
    PlatformerController& controller = *_controller;
    switch (behavior) {
        case BoundsBehavior::Nothing:
            return;
        case BoundsBehavior::Constrain: {
            // Moves back against the side: side -1 with overshoot 0.25 gives +0.25.
            engine::Vector3 back{};
            (axis == 0 ? back.x : back.y) = -static_cast<float>(side) * overshoot;
            character.transform().Translate(back);
            float& speed = axis == 0 ? controller.Speed.x : controller.Speed.y;
            // Only outward speed is cleared: at the left edge -4 becomes 0, while +4 is kept so
            // the character can walk away.
            if (speed * static_cast<float>(side) > 0.f) speed = 0.f;
            return;
        }
        case BoundsBehavior::Kill:
            // A player's death goes through the level manager; others die through their own
            // health, if they have one.
            if (character.CharacterType == Character::CharacterTypes::Player) {
                if (LevelManager* level = LevelManager::Instance()) level->KillPlayer(&character);
            } else if (Health* health = health_.get()) {
                health->Kill();
            }
            return;
        case BoundsBehavior::BounceUp:
            controller.SetVerticalForce(BounceUpSpeed);
            return;
    }
}

}  // namespace framework
