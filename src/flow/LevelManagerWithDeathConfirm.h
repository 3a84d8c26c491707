#pragma once

#include "platform/framework/level/LevelManager.h"

namespace brontovex {

// The level manager of the game's levels. A death costs a life at once (and is saved at once, by
// the progress manager hearing PlayerDeath); with no life left the game is over and the
// game-over scene starts loading; in every case, after the respawn delay, the level's bounds,
// clock and score are restored and AfterDeathConfirm is raised for the retry screen: the hero
// is never brought back here. A hero spawned after a fully watched rewarded video wears the
// overshield.
class LevelManagerWithDeathConfirm : public framework::LevelManager {
public:
    static void Reflect(auto& t) { LevelManager::Reflect(t); }

    // Turns the first player's overshield on when the saved ad state is WatchedFullAd and off
    // otherwise, then the base's spawn.
    void SpawnSingleCharacter() override;
    // Kills the player's Health (none: nothing happens, no life is lost), takes a life when the
    // GameManager counts them, raises PlayerDeath and, with at most one player, starts
    // SoloModeRestart.
    void KillPlayer(framework::Character* player) override;
    // With no lives left, GameOver and the game-over scene; then, the camera not following for
    // RespawnDelay seconds, the clock, the score and the bounds back, and AfterDeathConfirm.
    // Ends at once when there are no PlayerPrefabs.
    engine::Routine SoloModeRestart() override;
};

}  // namespace brontovex
