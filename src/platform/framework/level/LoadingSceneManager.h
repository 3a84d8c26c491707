#pragma once

#include <string>

#include "platform/engine/core/Routine.h"
#include "platform/framework/core/Singleton.h"

namespace framework {

// The loading screen between scenes: it fades out over a given time, then the scene changes,
// then it fades back in. It counts unscaled time, so a scene change asked for while the game is
// paused (a level-complete or retry screen) still happens. One instance, created on the first
// request, lives across scene loads.
class LoadingSceneManager : public PersistentSingleton<LoadingSceneManager> {
public:
    // State: 0 shows the scene, 1 hides it.
    float FadeAlpha = 0.f;

    LoadingSceneManager() { DeclareNoFrameSteps(); }

    static std::string CreatedObjectName() { return "LoadingScreen"; }

    static void Reflect(auto& t) {
        t.Value("FadeAlpha", &LoadingSceneManager::FadeAlpha);
        t.Value("LoadingScene", &LoadingSceneManager::loadingScene_);
    }

    // Asks for `sceneName` after a fade-out of `fadeDuration` seconds. A name that is not in the
    // scene list is refused with an error line and nothing changes; while an earlier request is
    // still fading out, a new one is refused with a warning (the first scene asked for, a
    // game-over scene for instance, is the one that loads). Returns whether the request was taken.
    static bool LoadScene(const std::string& sceneName, float fadeDuration);

    // The scene being faded out to, or empty.
    const std::string& loadingScene() const { return loadingScene_; }

private:
    engine::Routine FadeAndLoad(std::string sceneName, float fadeDuration);

    std::string loadingScene_;
};

}  // namespace framework
