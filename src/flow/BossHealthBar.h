#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/framework/health/Health.h"

namespace brontovex {

// A boss's health across the top of the screen: Bar shows while the boss is in the level
// (active) and alive, and Fill spans the part of the bar its health is of its maximum.
class BossHealthBar : public engine::Behaviour {
public:
    engine::Ref<framework::Health> Boss;
    engine::Ref<engine::GameObject> Bar;
    engine::Ref<engine::RectTransform> Fill;

    static void Reflect(auto& t) {
        t.Field("Boss", &BossHealthBar::Boss);
        t.Field("Bar", &BossHealthBar::Bar);
        t.Field("Fill", &BossHealthBar::Fill);
        t.Value("Shown", [](const BossHealthBar& b) { return b.Bar && b.Bar->activeSelf(); });
    }

    // Every frame: Bar shown or hidden, and Fill's right edge at the health's share.
    void Update() override;
};

}  // namespace brontovex
