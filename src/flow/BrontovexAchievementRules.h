#pragma once

#include "platform/framework/achievements/AchievementRules.h"
#include "platform/framework/events/GameEvent.h"
#include "platform/framework/events/StarEvent.h"
#include "progress/FinalLevel.h"

namespace brontovex {

// The game's two achievements: "BeatTheGame", unlocked on completing the final boss level, and
// "CollectAllStars", one step of progress per star picked. Their state is kept in
// "BrontovexProgress/" beside the progress file, so deleting the progress deletes it too.
class BrontovexAchievementRules : public framework::AchievementRules,
                                  public framework::EventListener<framework::GameEvent>,
                                  public framework::EventListener<framework::StarEvent> {
public:
    static constexpr const char* BeatTheGameID = "BeatTheGame";
    static constexpr const char* CollectAllStarsID = "CollectAllStars";

    // When created: the game's file settings and store, then the base's step (list and saved
    // state loaded).
    void Awake() override;
    // The base's step, then starts listening for GameEvent and StarEvent.
    void OnEnable() override;
    // The base's step, then stops listening for both.
    void OnDisable() override;
    // The base's handling: "Save" saves the achievements.
    void OnEvent(const framework::NamedGameEvent& event) override { AchievementRules::OnEvent(event); }
    // LevelComplete in the final level unlocks BeatTheGame; anything else is ignored.
    void OnEvent(const framework::GameEvent& event) override;
    // Every star adds 1 to CollectAllStars.
    void OnEvent(const framework::StarEvent& event) override;

    static void Reflect(auto& t) { AchievementRules::Reflect(t); }
};

}  // namespace brontovex
