#pragma once

#include "platform/engine/core/Errors.h"

namespace engine {

// A bindings file that cannot be used; the message names the file and the entry.
class InputBindingsError : public EngineError {
public:
    using EngineError::EngineError;
};

}  // namespace engine
