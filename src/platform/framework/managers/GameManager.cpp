/*
 * Counts lives down and stops and resumes game time. Pause and UnPause raise their events last, so
 * listeners already see the new paused state and time scale.
 */
#include "platform/framework/managers/GameManager.h"

#include "platform/engine/core/Time.h"
#include "platform/framework/events/GameEvent.h"

namespace framework {

void GameManager::LoseLife() { --CurrentLives; }

void GameManager::Pause(PauseMethods pauseMethod) {
    // Without this, a second Pause would save the stopped scale of 0, and UnPause would then
    // restore 0.
    if (paused_) return;
    paused_ = true;
    pauseMethod_ = pauseMethod;
    timeScaleBeforePause_ = engine::Time::timeScale();
    engine::Time::set_timeScale(0.f);
    GameEvent::Trigger(GameEventTypes::Pause);
}

void GameManager::UnPause() {
    if (!paused_) return;
    paused_ = false;
    engine::Time::set_timeScale(timeScaleBeforePause_);
    GameEvent::Trigger(GameEventTypes::UnPause);
}

}  // namespace framework
