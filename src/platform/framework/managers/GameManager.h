#pragma once

#include <string>

#include "platform/engine/scene/EnumNames.h"
#include "platform/framework/core/Singleton.h"

namespace framework {

// How a pause is shown: with the pause screen, or with none (a screen of its own is opening).
enum class PauseMethods { PauseMenu = 0, NoPauseMenu = 1 };

// The game's lives, its pause state and the scene to go to when the lives run out. One instance
// lives across scene loads; the copy each scene brings along destroys itself while it wakes.
class GameManager : public PersistentSingleton<GameManager> {
public:
    GameManager() { DeclareNoFrameSteps(); }

    // Lives are not counted when this is 0 or less.
    int MaximumLives = 0;
    int CurrentLives = 0;
    // The scene loaded at a game over; empty means none.
    std::string GameOverScene;

    // One life fewer.
    void LoseLife();
    // Stops game time (time scale 0) and raises GameEvent Pause. Does nothing while paused.
    void Pause(PauseMethods pauseMethod = PauseMethods::PauseMenu);
    // Gives back the time scale the pause found and raises GameEvent UnPause. Does nothing
    // while not paused.
    void UnPause();

    bool Paused() const { return paused_; }
    // How the current (or last) pause was asked for; the GUI shows its pause screen on a Pause
    // event only for PauseMenu.
    PauseMethods CurrentPauseMethod() const { return pauseMethod_; }

    static void Reflect(auto& t) {
        t.Field("MaximumLives", &GameManager::MaximumLives);
        t.Field("CurrentLives", &GameManager::CurrentLives);
        t.Field("GameOverScene", &GameManager::GameOverScene);
        t.Value("Paused", [](const GameManager& m) { return m.Paused(); });
        t.Value("PauseMethod", [](const GameManager& m) { return m.CurrentPauseMethod(); });
        t.Method("LoseLife", &GameManager::LoseLife);
        t.Method("Pause", &GameManager::Pause);
        t.Method("UnPause", &GameManager::UnPause);
    }

private:
    bool paused_ = false;
    PauseMethods pauseMethod_ = PauseMethods::PauseMenu;
    float timeScaleBeforePause_ = 1.f;
};

}  // namespace framework

template <>
struct engine::EnumNames<framework::PauseMethods> {
    static constexpr std::pair<framework::PauseMethods, std::string_view> entries[] = {
        {framework::PauseMethods::PauseMenu, "PauseMenu"}, {framework::PauseMethods::NoPauseMenu, "NoPauseMenu"}};
};
