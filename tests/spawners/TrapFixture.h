#pragma once

#include <string>

#include "engagement/ArenaFixture.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace brontovex {

// An arena level for the traps and dormant groups, with scripted trigger entries and a hero:
// `kHero` is a player character tagged "Player" on the "Player" layer, with 3 health points.
class TrapFixture : public ArenaFixture {
protected:
    static constexpr const char* kHero = R"({ "id": "hero", "name": "Hero", "tag": "Player", "layer": "Player", "position": [-50, 0.5, 0],
        "components": [ { "type": "Character", "fields": { "CharacterType": "Player" } }, { "type": "BoxCollider2D" },
                        { "type": "Health", "fields": { "InitialHealth": 3, "MaximumHealth": 3 } } ] })";

    // The first collider of `body` enters (or leaves) the trigger collider of `trigger`.
    void Enter(const std::string& trigger, const std::string& body) {
        engine.physics().ScriptEnter(Get<engine::Collider2D>(trigger), Get<engine::Collider2D>(body));
    }
    void Exit(const std::string& trigger, const std::string& body) {
        engine.physics().ScriptExit(Get<engine::Collider2D>(trigger), Get<engine::Collider2D>(body));
    }
};

}  // namespace brontovex
