/*
 * Queues the names of unlocked achievements and shows them on the banner one at a time. OnEvent
 * fills the queue, Update runs the timer and ShowNext takes the next name; remaining_ above zero
 * is what marks a banner as showing.
 */
#include "platform/framework/achievements/AchievementDisplay.h"

#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"

namespace framework {

void AchievementDisplay::OnEvent(const AchievementUnlockedEvent& event) {
    waiting_.push_back(event.Title.empty() ? event.AchievementID : event.Title);
    // While a banner is showing the name just waits; Update gets to it when the time is up.
    if (remaining_ <= 0.f) ShowNext();
}

void AchievementDisplay::Update() {
    if (remaining_ <= 0.f) return;
    remaining_ -= engine::Time::unscaledDeltaTime();
    if (remaining_ > 0.f) return;
    // Hidden first, then shown again by ShowNext if another name waits; with an empty queue it
    // stays hidden.
    if (engine::GameObject* banner = Banner.get()) banner->SetActive(false);
    ShowNext();
}

void AchievementDisplay::ShowNext() {
    if (waiting_.empty()) return;
    if (engine::UIText* title = Title.get()) title->text = "ACHIEVEMENT: " + waiting_.front();
    waiting_.pop_front();
    if (engine::GameObject* banner = Banner.get()) banner->SetActive(true);
    // Zero, negative or non-finite durations fall back to 3 seconds. With zero, Update would
    // return early and never hide the banner; with infinity the countdown would never end.
    remaining_ = std::isfinite(DisplayDuration) && DisplayDuration > 0.f ? DisplayDuration : 3.f;
}

}  // namespace framework
