/*
 * Hands out and takes back the numbered slots behind object handles, reusing the most recently
 * freed slot first.
 */
#include "platform/engine/core/Object.h"

namespace engine {

ObjectHandle ObjectTable::Register(Object* object) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].object = object;
    return {index, slots_[index].generation};
}

// Raising the generation makes old handles stale before the slot is reused: after slot 5 at
// generation 0 is released, {5, 0} resolves to null and the next object gets {5, 1}.
void ObjectTable::Release(ObjectHandle h) {
    ObjectSlot& s = slots_[h.index];
    s.object = nullptr;
    ++s.generation;
    free_.push_back(h.index);
}

}  // namespace engine
