#pragma once

#include "platform/engine/core/Errors.h"

namespace engine {

// A failure whose message already says which object it concerns ("Spawner is trying to ..."):
// the step guard logs it exactly as it stands, without adding the step's location.
class ObjectFailure : public EngineError {
public:
    using EngineError::EngineError;
};

}  // namespace engine
