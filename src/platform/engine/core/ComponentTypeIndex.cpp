/*
 * Hands out 0, 1, 2 and so on from one counter.
 */
#include "platform/engine/core/ComponentTypeIndex.h"

namespace engine {

std::uint32_t NextComponentTypeIndex() {
    static std::uint32_t next = 0;
    return next++;
}

}  // namespace engine
