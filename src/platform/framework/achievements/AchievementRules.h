#pragma once

#include "platform/framework/achievements/AchievementList.h"
#include "platform/framework/events/EventBus.h"
#include "platform/framework/events/NamedGameEvent.h"

namespace framework {

// Turns a game's events into achievements; a game derives its own rules. This base loads the
// list and the saved state when it is created and saves on the NamedGameEvent "Save".
//
// Derived rules replace the virtual steps below; each says when it is called and what the
// default does.
class AchievementRules : public engine::Behaviour, public EventListener<NamedGameEvent> {
public:
    // Editor fields.
    framework::AchievementList AchievementList;

    AchievementRules() { DeclareNoFrameSteps(); }

    // When created: the achievement manager loads AchievementList, then the saved state.
    void Awake() override;
    // Each time it is enabled: starts listening for NamedGameEvent.
    void OnEnable() override;
    // Each time it is disabled: stops listening.
    void OnDisable() override;
    // "Save": the achievement manager saves; other names: nothing.
    void OnEvent(const NamedGameEvent& event) override;

    static void Reflect(auto& t) { t.Field("AchievementList", &AchievementRules::AchievementList); }
};

}  // namespace framework
