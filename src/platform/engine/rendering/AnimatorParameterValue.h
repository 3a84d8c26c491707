#pragma once

#include <string>

#include "platform/engine/rendering/AnimatorControllerParameter.h"

namespace engine {

// A parameter's current value, as printed by scenarios (only the field of its type matters).
struct AnimatorParameterValue {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
    float floatValue = 0.f;
    int intValue = 0;
    bool boolValue = false;

    static void Reflect(auto& t) {
        t.Field("name", &AnimatorParameterValue::name);
        t.Field("type", &AnimatorParameterValue::type);
        t.Field("floatValue", &AnimatorParameterValue::floatValue);
        t.Field("intValue", &AnimatorParameterValue::intValue);
        t.Field("boolValue", &AnimatorParameterValue::boolValue);
    }
};

}  // namespace engine
