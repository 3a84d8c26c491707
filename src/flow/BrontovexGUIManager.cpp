/*
 * Runs the game's screens: pause, options, new-game confirmation, level end, retry, the ad notice
 * and the touch controls. Game events come in through OnEvent, which lets the base handle them
 * before opening the retry or level-end screen. A screen that takes input needs navigation events
 * switched on and an object selected as the starting point. The pause method held by the game
 * manager links the screens: it tells a menu pause from one made by a splash screen, and so
 * decides whether closing the options brings the pause screen back.
 */
#include "flow/BrontovexGUIManager.h"

#include <charconv>

#include "ads/AdsConfigs.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/framework/level/LevelManager.h"
#include "platform/framework/level/LoadingSceneManager.h"
#include "platform/framework/managers/GameManager.h"
#include "platform/framework/sound/SoundManager.h"
#include "progress/BrontovexProgressManager.h"

namespace brontovex {

namespace {

// The loading screen's fade-out when a screen without a level manager (the start screen) goes
// to the first level, as long as a level manager's own by default.
constexpr float kFadeWithoutLevelManager = 1.f;

BrontovexProgressManager& ProgressManager() { return engine::Deref(BrontovexProgressManager::Instance()); }

void Hide(engine::GameObject* object) {
    if (object) object->SetActive(false);
}

}  // namespace

void BrontovexGUIManager::UpdateStars() {
    engine::UIText* text = StarDisplayText.get();
    if (!text) return;
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, ProgressManager().CurrentStars);
    // On a conversion error the range runs from digits to digits, so the text becomes empty
    // instead of showing unset characters.
    text->text.assign(digits, error == std::errc{} ? end : digits);
}

void BrontovexGUIManager::PauseOnButton() {
    if (!engine::Input::GetButtonDown(engine::InputAction::Pause)) return;
    framework::GameManager* game = framework::GameManager::Instance();
    // One press can both close the pause and arrive here in the same frame. If UnPause came in
    // frame 100, a press seen in frame 100 is ignored and one in frame 101 pauses again.
    if (!game || game->Paused() || unpausedInFrame_ == engine::Time::frameCount()) return;
    game->Pause(framework::PauseMethods::PauseMenu);
}

void BrontovexGUIManager::SetPause(bool state) {
    GUIManager::SetPause(state);
    engine::GameObject* screen = PauseScreen.get();
    // Without a pause screen, navigation events and the selection stay as they were.
    if (!screen) return;
    SetNavigationEvents(state);
    if (state) Select(PauseScreenFocus.get() ? PauseScreenFocus.get() : screen);
}

void BrontovexGUIManager::ResumeGame() {
    if (framework::GameManager* game = framework::GameManager::Instance()) game->UnPause();
}

void BrontovexGUIManager::ReturnToPauseScreen() {
    const framework::GameManager* game = framework::GameManager::Instance();
    // A pause made by PauseWithoutMenu fails this test, so the pause screen does not appear over
    // the level-end or retry splash.
    if (game && game->Paused() && game->CurrentPauseMethod() == framework::PauseMethods::PauseMenu) SetPause(true);
}

void BrontovexGUIManager::SaveSoundSettings() {
    if (framework::SoundManager* sound = framework::SoundManager::Instance()) {
        // A failed save is logged and goes no further, so the caller can finish closing its
        // screen.
        try {
            sound->SaveSoundSettings();
        } catch (const std::exception& e) {
            engine::Log::Error(gameObject().name() + " could not save the sound settings: " + e.what());
        }
    }
}

void BrontovexGUIManager::OnEvent(const framework::GameEvent& event) {
    // PauseOnButton compares this frame number with the current one, so it is noted before the
    // base handles the event.
    if (event.EventType == framework::GameEventTypes::UnPause) unpausedInFrame_ = engine::Time::frameCount();
    GUIManager::OnEvent(event);
    if (event.EventType == framework::GameEventTypes::AfterDeathConfirm) RetryScreen();
    else if (event.EventType == framework::GameEventTypes::LevelComplete) LevelComplete();
}

void BrontovexGUIManager::LevelComplete() {
    Hide(Inventories.get());
    SetNavigationEvents(true);
    PauseWithoutMenu();
    const std::string& level = engine::Engine::Current().scenes().activeScene().name();
    // The final level shows the win splash in place of the star summary. If no win splash is set,
    // it falls through to the ordinary one.
    if (engine::GameObject* win = WinSplash.get(); win && level == kFinalLevelName) {
        win->SetActive(true);
        if (engine::GameObject* focus = WinSplashFocus.get()) Select(focus);
        return;
    }
    LevelCompleteSplash->SetActive(true);
    const SceneProgress& record = engine::Deref(ProgressManager().GetScene(level));
    // Icon i shows star i of the level's record, so the record must hold at least as many entries
    // as there are icons.
    for (std::size_t i = 0; i < Stars.size(); ++i) Stars[i]->color = record.CollectedStars[i] ? StarOnColor : StarOffColor;
    if (engine::GameObject* focus = LevelCompleteSplashFocus.get()) Select(focus);
}

void BrontovexGUIManager::RetryScreen() {
    SetNavigationEvents(true);
    PauseWithoutMenu();
    if (engine::GameObject* retry = RetrySplash.get()) {
        retry->SetActive(true);
        Select(retry);
    }
}

void BrontovexGUIManager::ToggleOptionsScreen(bool status) {
    engine::GameObject* options = OptionsSplash.get();
    if (!options) return;
    options->SetActive(status);
    // Without a sound manager the screen is still shown, but navigation events and the selection
    // are left alone.
    if (status && !ShowSoundSettings(*options)) return;
    SetNavigationEvents(status);
    if (!status) {
        SaveSoundSettings();
        // Has to follow the SetNavigationEvents(false) above: SetPause(true) switches navigation
        // on again for the pause screen, and the reverse order would leave that screen without it.
        ReturnToPauseScreen();
    }
}

void BrontovexGUIManager::ToggleNewGameConfirmationScreen(bool status) {
    if (status) {
        BrontovexProgressManager& progress = ProgressManager();
        if (!progress.HasBeatenFirstLevel()) {
            // Nothing to lose yet: straight to the first level, progress as it is.
            const std::string first = progress.GetFirstLevel().SceneName;
            if (framework::LevelManager* level = framework::LevelManager::Instance()) level->GotoLevel(first);
            else framework::LoadingSceneManager::LoadScene(first, kFadeWithoutLevelManager);
            return;
        }
        ConfirmationSplash->SetActive(true);
        if (!ShowSoundSettings(*ConfirmationSplash)) return;
    } else {
        ConfirmationSplash->SetActive(false);
        SaveSoundSettings();
    }
    SetNavigationEvents(status);
}

// Fills both sliders from the current settings and selects the screen. The result tells the caller
// whether to go on and switch on navigation.
bool BrontovexGUIManager::ShowSoundSettings(engine::GameObject& screen) {
    if (!framework::SoundManager::HasInstance()) {
        engine::Log::Error(gameObject().name() + " no sound manager loaded, investigate");
        return false;
    }
    const framework::SoundSettings& settings = framework::SoundManager::Instance()->Settings;
    MusicVolume->SetValue(settings.MusicVolume);
    SfxVolume->SetValue(settings.SfxVolume);
    Select(&screen);
    return true;
}

void BrontovexGUIManager::ShowAdPretext() {
    engine::GameObject* pretext = AdPretextSplash.get();
    if (!pretext) {
        engine::Log::Info(gameObject().name() + " attempted to show ad pretext, but none set. Investigate.");
        return;
    }
    pretext->SetActive(true);
    Select(pretext);
    SetNavigationEvents(true);
    // The notice closes by itself: the routine waits, hides it, switches navigation off and then
    // asks for the video.
    StartCoroutine(ClosePretextAndPlayAd());
}

engine::Routine BrontovexGUIManager::ClosePretextAndPlayAd() {
    co_await engine::WaitForSeconds{kAdPretextSeconds};
    Hide(AdPretextSplash.get());
    SetNavigationEvents(false);
    ShowRewardVideo();
}

void BrontovexGUIManager::ShowRewardVideo() {
    // Repeats what the routine has just done, which changes nothing there but also closes the
    // notice when this method is called directly.
    Hide(AdPretextSplash.get());
    SetNavigationEvents(false);
    AdsConfigs::ShowRewardedVideo();
}

void BrontovexGUIManager::SetMobileControlsActive(bool state, framework::InputManager::MovementControls movementControl) {
    // All three movement controls are hidden first, so at most one is visible afterwards. Going
    // from Joystick to Arrows hides the joystick here and then shows only the arrows; a mode not
    // matched below leaves all three hidden.
    ShowControl(Joystick.get(), false, 0.f);
    ShowControl(Arrows.get(), false, 0.f);
    ShowControl(BrontovexJoystick.get(), false, 0.f);
    if (state) {
        using Modes = framework::InputManager::MovementControls;
        if (movementControl == Modes::Joystick) ShowControl(Joystick.get(), true, initialJoystickAlpha_);
        else if (movementControl == BrontovexJoystickControls) ShowControl(BrontovexJoystick.get(), true, initialJoystickAlpha_);
        else if (movementControl == Modes::Arrows) ShowControl(Arrows.get(), true, initialJoystickAlpha_);
    }
    if (!Buttons.get()) return;
    // The buttons follow state alone, whatever the movement mode, and return at their own initial
    // alpha.
    ShowControl(Buttons.get(), state, initialButtonsAlpha_);
}

void BrontovexGUIManager::SetNavigationEvents(bool on) {
    // With no current event system, the request is dropped.
    if (engine::EventSystem* events = engine::EventSystem::Current()) events->sendNavigationEvents = on;
}

void BrontovexGUIManager::Select(engine::GameObject* object) {
    if (engine::EventSystem* events = engine::EventSystem::Current()) events->SetSelectedGameObject(object);
}

// Stops the game under a splash screen. NoPauseMenu marks the pause as not belonging to the pause
// menu, which ReturnToPauseScreen relies on.
void BrontovexGUIManager::PauseWithoutMenu() {
    engine::Deref(framework::GameManager::Instance()).Pause(framework::PauseMethods::NoPauseMenu);
}

}  // namespace brontovex
