/*
 * Shows or hides the boss's bar each frame and stretches the fill by moving its right anchor.
 */
#include "flow/BossHealthBar.h"

#include <algorithm>

namespace brontovex {

void BossHealthBar::Update() {
    const framework::Health* boss = Boss.get();
    const bool alive = boss && boss->gameObject().activeInHierarchy() && boss->CurrentHealth > 0;
    if (engine::GameObject* bar = Bar.get()) bar->SetActive(alive);
    engine::RectTransform* fill = Fill.get();
    if (!fill || !boss) return;
    const float share = boss->MaximumHealth > 0 ? static_cast<float>(boss->CurrentHealth) / static_cast<float>(boss->MaximumHealth) : 0.f;
    // With anchorMin.x at 0.2 and half health, the right anchor becomes 0.2 + 0.8 * 0.5 = 0.6.
    fill->anchorMax.x = fill->anchorMin.x + (1.f - fill->anchorMin.x) * std::clamp(share, 0.f, 1.f);
}

}  // namespace brontovex
