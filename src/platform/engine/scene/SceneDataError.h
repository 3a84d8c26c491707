#pragma once

#include <string>

#include "platform/engine/core/Errors.h"

namespace engine {

// A fault in a scene, prefab or scenario file. The message names the file, the object path and
// the field: "assets/scenes/a.json: Arena/Left: EnemyEngagement.enemies[0]: no object has id 'x'".
class SceneDataError : public EngineError {
public:
    using EngineError::EngineError;
};

// A fault in one value, before its location is known; the loader adds file, object and field.
class FieldError : public EngineError {
public:
    using EngineError::EngineError;
};

}  // namespace engine
