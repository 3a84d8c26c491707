/*
 * Builds what() from the offset and reason, keeping both separately for callers.
 */
#include "platform/serialization/DecodeError.h"

namespace nrbf {

DecodeError::DecodeError(std::size_t offset, const std::string& reason)
    : std::runtime_error("offset " + std::to_string(offset) + ": " + reason), offset_(offset), reason_(reason) {}

}  // namespace nrbf
