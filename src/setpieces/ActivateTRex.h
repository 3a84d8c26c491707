#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

namespace brontovex {

// Keeps the T-Rex boss hidden (inactive) from the start of the level until the player character
// enters the area, and shows it again at each later entry of the player.
class ActivateTRex : public engine::Behaviour {
public:
    static void Reflect(auto& t) { t.Field("trexGameobject", &ActivateTRex::trexGameobject); }

    ActivateTRex() { DeclareNoFrameSteps(); }

    // Deactivates the boss (none set: a null-reference error).
    void Start() override;

protected:
    // Activates the boss when the entering object carries a Character of type Player.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Ref<engine::GameObject> trexGameobject;
};

}  // namespace brontovex
