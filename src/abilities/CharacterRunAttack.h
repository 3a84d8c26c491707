#pragma once

#include "platform/engine/core/EngineLimits.h"
#include "platform/engine/core/Vector2.h"
#include "platform/engine/scene/FieldChecks.h"
#include "platform/framework/characters/CharacterRun.h"

namespace brontovex {

// The run of running enemies: a run whose collision box takes runAttackColliderSize (bottom edge
// kept) while the character runs, and gets its initial size and offset back on every path that
// ends the run and on every frame the character is airborne or not running.
class CharacterRunAttack : public framework::CharacterRun {
public:
    static void Reflect(auto& t) {
        framework::CharacterRun::Reflect(t);
        t.Field("runAttackColliderSize", &CharacterRunAttack::runAttackColliderSize, engine::PositiveUpTo(engine::kMaxSize));
    }

    // The base run start; a run begun (or going on) takes the run size.
    void RunStart() override;
    // The base run stop, then the box's initial size and offset.
    void RunStop() override;
    // At the character's death: a death ends the run (RunStop). Without it a dead runner, whose
    // controller no longer moves it, would keep its run box and Running state until revived.
    void ResetAbility() override;

protected:
    // The base checks, each restoring the box as well.
    void HandleRunningExit() override;

private:
    bool IsRunning() const;

    engine::Vector2 runAttackColliderSize{1.f, 1.f};
};

}  // namespace brontovex
