/*
 * Tests numeric settings against a range and logs one error for each refused value. The three
 * CheckSetting overloads share the same range test and message, and differ only in how many
 * components they examine and print. They change nothing on the owner: switching it off is left to
 * the caller that receives false.
 */
#include "platform/framework/core/SettingCheck.h"

#include <cmath>
#include <sstream>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/TypeName.h"

namespace framework {

namespace {

// Both bounds are allowed values. NaN would fail the comparisons anyway; the finite test also
// refuses infinity when a bound is itself infinite.
bool InRange(float value, float min, float max) { return std::isfinite(value) && value >= min && value <= max; }

void Refuse(const engine::Component& owner, std::string_view field, const std::string& shown, float min, float max) {
    std::ostringstream text;
    text << owner.name() << ": " << engine::ReadableTypeName(typeid(owner)) << "." << field << " must be finite and within [" << min << ", " << max
         << "], got " << shown << "; the component is switched off.";
    engine::Log::Error(text.str());
}

std::string Shown(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

bool CheckSetting(const engine::Component& owner, std::string_view field, float value, float min, float max) {
    if (InRange(value, min, max)) return true;
    Refuse(owner, field, Shown(value), min, max);
    return false;
}

bool CheckSetting(const engine::Component& owner, std::string_view field, engine::Vector2 value, float min, float max) {
    if (InRange(value.x, min, max) && InRange(value.y, min, max)) return true;
    Refuse(owner, field, "(" + Shown(value.x) + ", " + Shown(value.y) + ")", min, max);
    return false;
}

bool CheckSetting(const engine::Component& owner, std::string_view field, engine::Vector3 value, float min, float max) {
    // One bad component refuses the whole vector, and all three are shown: (3, 12, 1) against [0,
    // 10] fails because of y.
    if (InRange(value.x, min, max) && InRange(value.y, min, max) && InRange(value.z, min, max)) return true;
    Refuse(owner, field, "(" + Shown(value.x) + ", " + Shown(value.y) + ", " + Shown(value.z) + ")", min, max);
    return false;
}

}  // namespace framework
