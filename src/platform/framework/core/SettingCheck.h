#pragma once

#include <string_view>

#include "platform/engine/core/Vector2.h"
#include "platform/engine/core/Vector3.h"

namespace engine {
class Component;
}

namespace framework {

// Checks of editor settings when a component wakes or is changed: each returns whether the value
// is finite and within [min, max], and otherwise logs an error naming the object, the component
// and the field with the value found. A component refusing a setting switches itself off, so a
// designer's bad number never reaches the physics or the clock.
bool CheckSetting(const engine::Component& owner, std::string_view field, float value, float min, float max);
bool CheckSetting(const engine::Component& owner, std::string_view field, engine::Vector2 value, float min, float max);
bool CheckSetting(const engine::Component& owner, std::string_view field, engine::Vector3 value, float min, float max);

}  // namespace framework
