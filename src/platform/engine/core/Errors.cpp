/*
 * Builds the messages of the null reference and index errors, each beginning with the error's own
 * name so that the message alone identifies it in a log.
 */
#include "platform/engine/core/Errors.h"

namespace engine {

NullReferenceError::NullReferenceError(const std::string& what)
    : EngineError("NullReferenceError: Object reference not set to an instance of an object (" + what + ")") {}

IndexOutOfRangeError::IndexOutOfRangeError(std::size_t index, std::size_t size)
    : EngineError("IndexOutOfRangeError: Index was outside the bounds of the array (index " + std::to_string(index) + ", size " +
                  std::to_string(size) + ")") {}

}  // namespace engine
