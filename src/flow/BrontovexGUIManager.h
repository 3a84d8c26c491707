#pragma once

#include <cstdint>
#include <vector>

#include "flow/BrontovexMovementControls.h"
#include "platform/engine/core/Color.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/UIImage.h"
#include "platform/engine/ui/UIText.h"
#include "platform/framework/ui/GUIManager.h"
#include "platform/framework/ui/Slider.h"

namespace brontovex {

// The game's screens inside a level and on the menus: the star counter, the level-complete
// screen with the level's stars, the retry screen after a death, the options screen with the
// volume sliders, the new-game confirmation and the notice before a rewarded video; and which of
// the three movement controls is shown, one of them the game's own joystick. Opening a screen
// pauses the game where it must and moves the menu selection onto it.
//
// Derived managers replace the virtual steps below; each says when it is called and what the
// default does.
class BrontovexGUIManager : public framework::GUIManager {
public:
    // Editor fields.
    engine::Ref<engine::CanvasGroup> BrontovexJoystick;
    engine::Ref<engine::UIText> StarDisplayText;
    engine::Ref<engine::GameObject> LevelCompleteSplash;
    engine::Ref<engine::GameObject> LevelCompleteSplashFocus;
    // Shown in place of the level-complete screen when the final fight is won.
    engine::Ref<engine::GameObject> WinSplash;
    engine::Ref<engine::GameObject> WinSplashFocus;
    engine::Ref<engine::GameObject> RetrySplash;
    engine::Ref<engine::GameObject> OptionsSplash;
    engine::Ref<engine::GameObject> ConfirmationSplash;
    engine::Ref<engine::GameObject> AdPretextSplash;
    engine::Ref<engine::GameObject> Inventories;
    std::vector<engine::Ref<engine::UIImage>> Stars;
    engine::Color StarOnColor;
    engine::Color StarOffColor;
    engine::Ref<framework::Slider> MusicVolume;
    engine::Ref<framework::Slider> SfxVolume;
    // What gets the selection when the pause screen opens (may be empty: its first button).
    engine::Ref<engine::GameObject> PauseScreenFocus;

    static constexpr float kAdPretextSeconds = 5.f;

    // Each time it is enabled: the base's step, whose listening for GameEvent this manager's
    // handler shares.
    void OnEnable() override { GUIManager::OnEnable(); }
    // Each time it is disabled: the base's step (listening stops).
    void OnDisable() override { GUIManager::OnDisable(); }
    // Every frame: UpdateStars, then PauseOnButton.
    void Update() override {
        UpdateStars();
        PauseOnButton();
    }

    // Hides the three movement controls, shows the one of the mode (the game's joystick for
    // BrontovexJoystick) at the framework joystick's initial alpha when state is on, then shows
    // or hides the action buttons.
    void SetMobileControlsActive(bool state, framework::InputManager::MovementControls movementControl) override;
    // As above, for buttons and scene data, which name the game's modes.
    void SetMobileControlsMode(bool state, BrontovexMovementControls mode) { SetMobileControlsActive(state, ToFrameworkControls(mode)); }

    // The pause screen shown with the selection on PauseScreenFocus and navigation on, or hidden
    // with navigation off.
    void SetPause(bool state) override;
    // For the pause screen's buttons: game time runs again and the pause screen closes.
    void ResumeGame();

    virtual void RetryScreen();
    virtual void ToggleOptionsScreen(bool status);
    virtual void ShowAdPretext();
    virtual void ShowRewardVideo();
    virtual void ToggleNewGameConfirmationScreen(bool status);
    // Paused without menu: the level-complete screen with the level's stars, or in the final
    // level the win screen when there is one, each with its focus selected.
    virtual void LevelComplete();
    // The base's handling, then AfterDeathConfirm: RetryScreen; LevelComplete: LevelComplete.
    void OnEvent(const framework::GameEvent& event) override;

    static void Reflect(auto& t) {
        GUIManager::Reflect(t);
        t.Field("BrontovexJoystick", &BrontovexGUIManager::BrontovexJoystick);
        t.Field("StarDisplayText", &BrontovexGUIManager::StarDisplayText);
        t.Field("LevelCompleteSplash", &BrontovexGUIManager::LevelCompleteSplash);
        t.Field("LevelCompleteSplashFocus", &BrontovexGUIManager::LevelCompleteSplashFocus);
        t.Field("WinSplash", &BrontovexGUIManager::WinSplash);
        t.Field("WinSplashFocus", &BrontovexGUIManager::WinSplashFocus);
        t.Field("RetrySplash", &BrontovexGUIManager::RetrySplash);
        t.Field("OptionsSplash", &BrontovexGUIManager::OptionsSplash);
        t.Field("ConfirmationSplash", &BrontovexGUIManager::ConfirmationSplash);
        t.Field("AdPretextSplash", &BrontovexGUIManager::AdPretextSplash);
        t.Field("Inventories", &BrontovexGUIManager::Inventories);
        t.Field("Stars", &BrontovexGUIManager::Stars);
        t.Field("StarOnColor", &BrontovexGUIManager::StarOnColor);
        t.Field("StarOffColor", &BrontovexGUIManager::StarOffColor);
        t.Field("MusicVolume", &BrontovexGUIManager::MusicVolume);
        t.Field("SfxVolume", &BrontovexGUIManager::SfxVolume);
        t.Field("PauseScreenFocus", &BrontovexGUIManager::PauseScreenFocus);
        t.Method("ResumeGame", &BrontovexGUIManager::ResumeGame);
        t.Method("SetMobileControlsActive", &BrontovexGUIManager::SetMobileControlsMode);
        t.Method("RetryScreen", &BrontovexGUIManager::RetryScreen);
        t.Method("ToggleOptionsScreen", &BrontovexGUIManager::ToggleOptionsScreen);
        t.Method("ShowAdPretext", &BrontovexGUIManager::ShowAdPretext);
        t.Method("ShowRewardVideo", &BrontovexGUIManager::ShowRewardVideo);
        t.Method("ToggleNewGameConfirmationScreen", &BrontovexGUIManager::ToggleNewGameConfirmationScreen);
        t.Method("LevelComplete", &BrontovexGUIManager::LevelComplete);
    }

protected:
    // Every frame: the pause button (Escape, the gamepad's Start, the on-screen pause) pauses with
    // the pause menu while the game runs. A screen that paused the game (level complete, retry)
    // keeps it; and the press that closed the pause screen does not open it again.
    virtual void PauseOnButton();
    // Every frame. The default shows the progress manager's CurrentStars in StarDisplayText, when
    // set, in the shortest form ("3", not "3.0").
    virtual void UpdateStars();

private:
    engine::Routine ClosePretextAndPlayAd();
    // The sound settings written, as the screens with the volume sliders close.
    void SaveSoundSettings();
    // Back on the pause screen when the game is paused with it (a screen opened from it closed).
    void ReturnToPauseScreen();
    std::int64_t unpausedInFrame_ = -1;
    // The sliders from the sound settings, then the screen selected; false (logged) with no
    // sound manager.
    bool ShowSoundSettings(engine::GameObject& screen);
    static void SetNavigationEvents(bool on);
    static void Select(engine::GameObject* object);
    static void PauseWithoutMenu();
};

}  // namespace brontovex
