#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/rendering/AnimatorControllerParameter.h"
#include "platform/engine/rendering/AnimatorParameterValue.h"

namespace engine {

// Holds the parameters that drive an object's animations: booleans, triggers (booleans that
// stay set until reset), floats and integers, reached by name or by the hash of the name. Using
// a parameter the animator does not have, or one of another type, is reported as a warning and
// changes nothing.
class Animator final : public Behaviour {
public:
    // The parameters this animator has, with their values at wake-up.
    std::vector<AnimatorControllerParameter> parameters;

    Animator() { DeclareNoFrameSteps(); }

    static void Reflect(auto& t) {
        t.Field("parameters", &Animator::parameters);
        t.Value("values", [](const Animator& a) { return a.Values(); });
    }

    void Awake() override { RebuildSlots(); }
    void OnValidate() override { RebuildSlots(); }

    // A stable hash of a parameter name, the id used by the hash overloads.
    static int StringToHash(std::string_view name);

    bool HasParameter(std::string_view name, AnimatorControllerParameterType type) const;
    bool HasParameter(int id, AnimatorControllerParameterType type) const;
    int parameterCount() const { return static_cast<int>(parameters.size()); }

    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;

    // Every parameter with its current value, in declaration order.
    std::vector<AnimatorParameterValue> Values() const;

private:
    struct Slot {
        int hash = 0;
        float floatValue = 0.f;
        int intValue = 0;
        bool boolValue = false;
    };

    // Values back to the parameters' defaults.
    void RebuildSlots() const;
    // Parameters may be edited after wake-up (scenarios, tools); values follow the list.
    void SyncSlots() const {
        if (slots_.size() != parameters.size()) RebuildSlots();
    }
    // The parameter's slot when it exists with one of the accepted types, else nullptr after a
    // warning. `what` names the parameter in the warning.
    Slot* Find(int hash, std::string_view what, AnimatorControllerParameterType a, AnimatorControllerParameterType b) const;
    static std::string Quoted(std::string_view name);
    static std::string HashName(int hash);

    mutable std::vector<Slot> slots_;
};

}  // namespace engine
