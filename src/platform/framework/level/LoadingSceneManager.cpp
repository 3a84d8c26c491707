/*
 * Changes scenes behind a fade. The static request checks the scene name, then starts one
 * coroutine on the single loader, which fades out, loads and fades back in. loadingScene_ ties the
 * two together: it is filled when the fade-out begins and emptied once the scene has changed, so
 * requests are refused before the change but accepted during the fade-in.
 */
#include "platform/framework/level/LoadingSceneManager.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Errors.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/SceneManager.h"

namespace framework {

bool LoadingSceneManager::LoadScene(const std::string& sceneName, float fadeDuration) {
    engine::Engine& engine = engine::Engine::Current();
    if (!engine.scenes().list().Contains(sceneName)) {
        engine::Log::Error("Scene '" + sceneName + "' couldn't be loaded because it is not in the scene list");
        return false;
    }
    LoadingSceneManager* loader = &engine::Deref(Instance());
    if (!loader->loadingScene_.empty()) {
        engine::Log::Warning("LoadingScreen: already loading '" + loader->loadingScene_ + "', '" + sceneName + "' is not loaded");
        return false;
    }
    // A fade-in may still be running here, because loadingScene_ is already empty by then. Left
    // alive, it would write FadeAlpha in turn with the new fade-out.
    loader->StopAllCoroutines();
    loader->StartCoroutine(loader->FadeAndLoad(sceneName, std::max(fadeDuration, 0.f)));
    return true;
}

// Takes the name by value: the coroutine outlives the call that started it, so a reference could
// dangle after the first wait. With a duration of 0 both loops are skipped, which also avoids the
// division by it.
engine::Routine LoadingSceneManager::FadeAndLoad(std::string sceneName, float fadeDuration) {
    loadingScene_ = sceneName;
    for (float elapsed = 0.f; elapsed < fadeDuration; elapsed += engine::Time::unscaledDeltaTime()) {
        FadeAlpha = elapsed / fadeDuration;
        co_await engine::NextFrame{};
    }
    // The loop ends without writing the final value: a 1 s fade at 0.4 s per frame shows 0, 0.4
    // and 0.8, then this line completes it.
    FadeAlpha = 1.f;
    engine::Engine::Current().scenes().LoadScene(sceneName);
    // The scene changes at the end of this frame.
    co_await engine::NextFrame{};
    loadingScene_.clear();
    for (float elapsed = 0.f; elapsed < fadeDuration; elapsed += engine::Time::unscaledDeltaTime()) {
        FadeAlpha = 1.f - elapsed / fadeDuration;
        co_await engine::NextFrame{};
    }
    FadeAlpha = 0.f;
}

}  // namespace framework
