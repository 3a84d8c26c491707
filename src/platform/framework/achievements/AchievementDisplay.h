#pragma once

#include <deque>
#include <string>

#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/UIText.h"
#include "platform/framework/achievements/AchievementUnlockedEvent.h"
#include "platform/framework/events/EventBus.h"

namespace framework {

// Announces each achievement unlocked: shows the banner object with the achievement's title in
// its text for DisplayDuration seconds of real time (so it shows on a paused level-complete
// screen too), one unlock after the other.
class AchievementDisplay : public engine::Behaviour, public EventListener<AchievementUnlockedEvent> {
public:
    // Editor fields.
    engine::Ref<engine::GameObject> Banner;
    engine::Ref<engine::UIText> Title;
    float DisplayDuration = 3.f;

    void OnEnable() override { EventBus::AddListener<AchievementUnlockedEvent>(this); }
    void OnDisable() override { EventBus::RemoveListener<AchievementUnlockedEvent>(this); }
    void OnEvent(const AchievementUnlockedEvent& event) override;
    // Counts the shown banner down and shows the next one.
    void Update() override;

    static void Reflect(auto& t) {
        t.Field("Banner", &AchievementDisplay::Banner);
        t.Field("Title", &AchievementDisplay::Title);
        t.Field("DisplayDuration", &AchievementDisplay::DisplayDuration);
    }

private:
    void ShowNext();

    std::deque<std::string> waiting_;
    float remaining_ = 0.f;
};

}  // namespace framework
