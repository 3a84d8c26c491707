#pragma once

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Ref.h"
#include "platform/framework/ai/AIAction.h"

namespace framework {
class Character;
class CharacterFly;
}  // namespace framework

namespace brontovex {

// Flies the character to the left for as long as the state lasts; its height is left alone.
// With debug drawing on, a line shows the way it flies.
class AIActionFlyLeft : public framework::AIAction {
public:
    // The colour of the debug line, and how far to the left it reaches.
    static constexpr engine::Color LineColor{205.f / 255.f, 92.f / 255.f, 92.f / 255.f, 1.f};
    static constexpr float LineLength = 20.f;

    static void Reflect(auto& t) { AIAction::Reflect(t); }

    // Binds the character and the fly ability of this object.
    void Initialization() override;
    // Calls FlyLeft.
    void PerformAction() override { FlyLeft(); }
    // Both fly inputs 0, then the base exit step.
    void OnExitState() override;
    // With debug drawing on: the line from the object to LineLength units to its left.
    void Update() override;

    // Nothing without a character or for a dead or frozen one; otherwise horizontal input -1.
    virtual void FlyLeft();

protected:
    engine::Ref<framework::Character> _character;
    engine::Ref<framework::CharacterFly> _characterFly;
};

}  // namespace brontovex
