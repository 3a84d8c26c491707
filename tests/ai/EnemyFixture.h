#pragma once

#include <string>

#include "engagement/ArenaFixture.h"
#include "platform/framework/ai/AIBrain.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/characters/CharacterFly.h"
#include "platform/framework/characters/CharacterHorizontalMovement.h"
#include "platform/framework/characters/PlatformerController.h"
#include "platform/framework/level/LevelManager.h"

namespace brontovex {

// A level with ground from x -50 to 50 (top at y = 0), a hero standing at x = 10 on the "Player"
// layer, and one enemy "raptor" standing at x = 0 whose brain has a single state "Act" listing
// the action under test; `components` are the enemy's components besides the character, its
// box, its controller and its brain, as JSON array items.
class EnemyFixture : public ArenaFixture {
protected:
    void LoadEnemy(const std::string& components, const std::string& actionType, const std::string& extraStates = "",
                   const std::string& brainFields = "");

    framework::AIBrain& Brain() { return Get<framework::AIBrain>("raptor"); }
    framework::Character& Raptor() { return Get<framework::Character>("raptor"); }
    framework::CharacterHorizontalMovement& Movement() { return Get<framework::CharacterHorizontalMovement>("raptor"); }
    framework::PlatformerController& Controller() { return Get<framework::PlatformerController>("raptor"); }
    void PlaceHero(float x, float y) { Object("hero").transform().set_position({x, y, 0.f}); }
    // Frames until the raptor stands, walks and, where it can, runs.
    void Settle() { Frames(10); }

    static constexpr const char* kWalker = R"({ "type": "CharacterHorizontalMovement" }, { "type": "CharacterRun" })";
};

}  // namespace brontovex
