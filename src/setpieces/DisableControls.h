#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"

namespace framework {
class Character;
}

namespace brontovex {

// The first time the player character enters the area, freezes it for
// amountOfTimeToDisableControls seconds of game time; never again in the level.
class DisableControls : public engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("amountOfTimeToDisableControls", &DisableControls::amountOfTimeToDisableControls);
        t.Value("hasBeenTriggered", &DisableControls::hasBeenTriggered);
    }

    DisableControls() { DeclareNoFrameSteps(); }

    // Checks amountOfTimeToDisableControls (see CheckLevelNumbers).
    void Awake() override;
    void OnValidate() override;
    // A freeze cut short (the area deactivated, disabled or removed while it waits) unfreezes
    // the player at once, so that the hero is never left frozen for good.
    void OnDisable() override;

protected:
    // Freezes a Character of type Player entering the area, once.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    // Freezes `character`, waits, unfreezes it (unless it is gone by then).
    engine::Routine FreezePlayer(framework::Character& character);

    float amountOfTimeToDisableControls = 0.f;
    bool hasBeenTriggered = false;
    // The character a freeze under way holds.
    engine::Ref<framework::Character> frozen_;
};

}  // namespace brontovex
