/*
 * Sends the game to a named scene or back into the active one. Both requests meet in GoToScene,
 * which prefers the level manager, so a restart also raises LevelEnd and "Save"; without a manager
 * the loading screen is asked directly.
 */
#include "platform/framework/level/LevelSelector.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/level/LevelManager.h"
#include "platform/framework/level/LoadingSceneManager.h"

namespace framework {

void LevelSelector::GoToLevel() { GoToScene(LevelName); }

void LevelSelector::RestartLevel() { GoToScene(ActiveSceneName()); }

void LevelSelector::GoToScene(const std::string& sceneName) {
    if (LevelManager* level = LevelManager::Instance()) level->GotoLevel(sceneName);
    else LoadingSceneManager::LoadScene(sceneName, kFadeWithoutLevelManager);
}

std::string LevelSelector::ActiveSceneName() { return engine::Engine::Current().scenes().activeScene().name(); }

}  // namespace framework
