#pragma once

#include "platform/engine/core/Errors.h"

namespace engine {

// A picture, atlas or font that cannot be read or used: the message names the file and the fault.
class RenderingError : public EngineError {
public:
    using EngineError::EngineError;
};

}  // namespace engine
