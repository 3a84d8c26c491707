#pragma once

#include <string>

#include "platform/engine/core/Component.h"

namespace framework {

// The scene changes behind menu buttons: go to a named level, or play the active scene again.
// Through the level manager when the scene has one (the level ends, "Save" is raised, the
// loading screen fades out), otherwise straight through the loading screen.
//
// Derived selectors replace the virtual steps below; each says when it is called and what the
// default does.
class LevelSelector : public engine::Behaviour {
public:
    // Editor fields.
    // The scene GoToLevel goes to.
    std::string LevelName;

    LevelSelector() { DeclareNoFrameSteps(); }

    // Called by buttons. The default goes to LevelName.
    virtual void GoToLevel();
    // Called by buttons. The default goes to the active scene again.
    virtual void RestartLevel();

    static void Reflect(auto& t) {
        t.Field("LevelName", &LevelSelector::LevelName);
        t.Method("GoToLevel", &LevelSelector::GoToLevel);
        t.Method("RestartLevel", &LevelSelector::RestartLevel);
    }

protected:
    // The loading screen's fade-out when there is no level manager, as long as a level
    // manager's own by default.
    static constexpr float kFadeWithoutLevelManager = 1.f;

    static void GoToScene(const std::string& sceneName);
    static std::string ActiveSceneName();
};

}  // namespace framework
