/*
 * Fills the final screen's time and star labels on each enabling; the two static formatters build
 * the text from plain numbers.
 */
#include "flow/BrontovexWinScreen.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/core/Time.h"
#include "progress/BrontovexProgressManager.h"

namespace brontovex {

std::string BrontovexWinScreen::TimeLine(float seconds) {
    // The fraction is dropped, and a negative or non-finite time counts as 0. 3909.8 becomes 3909,
    // which reads 1:05:09.
    const long whole = std::isfinite(seconds) && seconds > 0.f ? static_cast<long>(seconds) : 0L;
    char text[48];
    if (whole >= 3600) std::snprintf(text, sizeof text, "TIME %ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
    else std::snprintf(text, sizeof text, "TIME %ld:%02ld", whole / 60, whole % 60);
    return text;
}

std::string BrontovexWinScreen::StarsLine(int found, int total) {
    return "STARS " + std::to_string(found) + " OF " + std::to_string(total);
}

void BrontovexWinScreen::OnEnable() {
    if (engine::UIText* time = TimeText.get()) time->text = TimeLine(engine::Time::unscaledTime());
    const BrontovexProgressManager* progress = BrontovexProgressManager::Instance();
    engine::UIText* stars = StarsText.get();
    // The time is already written by now, so a missing progress manager leaves only the star label
    // as it was.
    if (!stars || !progress) return;
    int found = 0;
    int total = 0;
    for (const SceneProgress& level : progress->Scenes)
        for (const bool star : level.CollectedStars) {
            ++total;
            found += star ? 1 : 0;
        }
    stars->text = StarsLine(found, total);
}

}  // namespace brontovex
