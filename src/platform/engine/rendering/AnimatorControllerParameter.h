/*
 * Describes an animator's parameters as editable data: the types, their names as text, and the
 * starting value of each parameter.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/scene/EnumNames.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

template <>
struct EnumNames<AnimatorControllerParameterType> {
    using T = AnimatorControllerParameterType;
    // A type added to the enum needs an entry of its own here.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::Float, "Float"}, {T::Int, "Int"}, {T::Bool, "Bool"}, {T::Trigger, "Trigger"}};
};

// One parameter an animator has: its name, its type and its value when the animator wakes.
struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
    // Animator copies the number defaults into the slot whatever the type, and the type decides
    // which field is used. A Trigger ignores defaultBool and starts unset.
    float defaultFloat = 0.f;
    int defaultInt = 0;
    bool defaultBool = false;

    static void Reflect(auto& t) {
        t.Field("name", &AnimatorControllerParameter::name);
        t.Field("type", &AnimatorControllerParameter::type);
        t.Field("defaultFloat", &AnimatorControllerParameter::defaultFloat);
        t.Field("defaultInt", &AnimatorControllerParameter::defaultInt);
        t.Field("defaultBool", &AnimatorControllerParameter::defaultBool);
    }
};

}  // namespace engine
