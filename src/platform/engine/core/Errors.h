#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine {

// Base of every failure the engine raises on purpose. The step guard logs any exception at
// error level with its message as it stands and goes on with the next step.
class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raised when code uses a reference whose target was never set or has been destroyed.
class NullReferenceError : public EngineError {
public:
    explicit NullReferenceError(const std::string& what);
};

// Raised by the engine's checked containers on an index outside their bounds.
class IndexOutOfRangeError : public EngineError {
public:
    IndexOutOfRangeError(std::size_t index, std::size_t size);
};

// Raised by an engine setter given a value it refuses (not finite, or outside the range that
// EngineLimits.h documents); the value it would have set is left as it was.
class ArgumentError : public EngineError {
public:
    using EngineError::EngineError;
};

}  // namespace engine
