/*
 * Puts together the JSON for a level with a ground, a hero and one enemy with a brain, and loads
 * it.
 */
#include "ai/EnemyFixture.h"

namespace brontovex {

// The arguments are pasted in as raw text: components may not be empty, extraStates has to begin
// with a comma and brainFields to end with one. The ground's box is 1 high around y = -0.5, which
// puts its top at 0.
void EnemyFixture::LoadEnemy(const std::string& components, const std::string& actionType, const std::string& extraStates,
                             const std::string& brainFields) {
    Load(R"({ "id": "ground", "name": "Ground", "layer": "Platforms", "position": [0, -0.5, 0],
              "components": [ { "type": "BoxCollider2D", "fields": { "size": [100, 1] } } ] },
            { "id": "hero", "name": "Hero", "layer": "Player", "position": [10, 0.5, 0],
              "components": [ { "type": "Character", "fields": { "CharacterType": "Player" } }, { "type": "BoxCollider2D" } ] },
            { "id": "raptor", "name": "Raptor", "layer": "Enemies", "position": [0, 0.5, 0], "components": [
              { "type": "Character" }, { "type": "BoxCollider2D" }, { "type": "PlatformerController" }, )" +
         components + R"(,
              { "type": "AIBrain", "fields": { )" +
         brainFields + R"( "States": [
                  { "StateName": "Act", "Actions": [ { "ref": "raptor", "component": ")" +
         actionType + R"(" } ] } )" + extraStates + R"( ] } } ] })");
}

}  // namespace brontovex
