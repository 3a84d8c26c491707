#pragma once

#include "platform/engine/core/Errors.h"

namespace aigraph {

// Raised by a node operation that a node class was expected to override and did not.
class NotImplementedError : public engine::EngineError {
public:
    using engine::EngineError::EngineError;
};

}  // namespace aigraph
