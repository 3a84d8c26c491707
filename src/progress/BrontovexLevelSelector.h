#pragma once

#include "platform/framework/level/LevelSelector.h"

namespace brontovex {

// The actions behind the buttons of the start screen, the level selection, the game-over scene
// and the in-level menus. Which button calls which operation is scene data.
class BrontovexLevelSelector : public framework::LevelSelector {
public:
    // To the first incomplete level, or the rewarded video first when the ad state asks for it.
    virtual void LoadFurthestLevelBeaten();
    // A new game: progress reset (the ad state and the beaten flag kept), then the first level.
    virtual void StartNewGame();
    // Saves, then goes to the start screen.
    virtual void LoadStartScreen();
    // Goes to the level selection; nothing is saved.
    virtual void LoadLevelSelection();
    // One life less, saved. Not checked: it can reach 0 or below, and raises no game over.
    virtual void LoseALife();
    virtual void QuitGame();

    static constexpr const char* StartScreenName = "BrontovexStartScreen";
    static constexpr const char* LevelSelectionName = "BrontovexLevelSelection";

    static void Reflect(auto& t) {
        LevelSelector::Reflect(t);
        t.Method("LoadFurthestLevelBeaten", &BrontovexLevelSelector::LoadFurthestLevelBeaten);
        t.Method("StartNewGame", &BrontovexLevelSelector::StartNewGame);
        t.Method("LoadStartScreen", &BrontovexLevelSelector::LoadStartScreen);
        t.Method("LoadLevelSelection", &BrontovexLevelSelector::LoadLevelSelection);
        t.Method("LoseALife", &BrontovexLevelSelector::LoseALife);
        t.Method("QuitGame", &BrontovexLevelSelector::QuitGame);
    }
};

}  // namespace brontovex
