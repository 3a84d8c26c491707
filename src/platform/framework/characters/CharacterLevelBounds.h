#pragma once

#include <string_view>
#include <utility>

#include "platform/engine/scene/EnumNames.h"
#include "platform/framework/characters/CharacterAbility.h"
#include "platform/framework/characters/FieldRanges.h"

namespace framework {

// What happens to a character at each edge of the level manager's LevelBounds: nothing, held
// inside, killed, or bounced up (a pit's floor that throws the character back up).
class CharacterLevelBounds : public CharacterAbility {
public:
    enum class BoundsBehavior { Nothing = 0, Constrain = 1, Kill = 2, BounceUp = 3 };

    // Editor fields.
    BoundsBehavior Top = BoundsBehavior::Constrain;
    BoundsBehavior Bottom = BoundsBehavior::Kill;
    BoundsBehavior Left = BoundsBehavior::Constrain;
    BoundsBehavior Right = BoundsBehavior::Constrain;
    // The upward speed of BounceUp.
    float BounceUpSpeed = 15.f;

    static void Reflect(auto& t) {
        CharacterAbility::Reflect(t);
        t.Field("Top", &CharacterLevelBounds::Top);
        t.Field("Bottom", &CharacterLevelBounds::Bottom);
        t.Field("Left", &CharacterLevelBounds::Left);
        t.Field("Right", &CharacterLevelBounds::Right);
        t.Field("BounceUpSpeed", &CharacterLevelBounds::BounceUpSpeed, engine::Within(engine::kMaxSpeed));
    }

    // Every frame, once the controller has moved the character: applies the behaviour of each
    // edge the character's box has crossed, so a character held at an edge ends each frame on it.
    // Nothing without a level manager or for a dead character.
    void AfterMoveProcessAbility() override;

private:
    // `side`: -1 for the lower edge of an axis, +1 for the upper; `overshoot`: how far past it.
    void Apply(BoundsBehavior behavior, int axis, int side, float overshoot);
};

}  // namespace framework

template <>
struct engine::EnumNames<framework::CharacterLevelBounds::BoundsBehavior> {
    using T = framework::CharacterLevelBounds::BoundsBehavior;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::Nothing, "Nothing"}, {T::Constrain, "Constrain"}, {T::Kill, "Kill"}, {T::BounceUp, "BounceUp"}};
};
