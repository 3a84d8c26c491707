/*
 * Keeps a copy of each trigger's shape in entries_ and its box in a dynamic tree, tied together by
 * the tree's proxy id. Add fills both, Place updates both, and Remove frees the id for a later Add
 * to take.
 */
#include "platform/engine/physics/TriggerShapes.h"

#include "platform/engine/core/Assert.h"

namespace engine {

const b2Shape& TriggerShapes::Entry::Shape() const {
    return std::visit([](const auto& s) -> const b2Shape& { return s; }, shape);
}

b2AABB TriggerShapes::Entry::Box() const {
    b2AABB box;
    // Circles and polygons have a single child, so index 0 covers the whole shape.
    Shape().ComputeAABB(&box, at, 0);
    return box;
}

int TriggerShapes::Add(Collider2D& collider, const b2Shape& shape, const b2Transform& at) {
    Entry entry;
    entry.collider = &collider;
    entry.at = at;
    if (shape.GetType() == b2Shape::e_circle) {
        entry.shape = static_cast<const b2CircleShape&>(shape);
    } else {
        BX_ASSERT(shape.GetType() == b2Shape::e_polygon, "colliders build circles and polygons only");
        entry.shape = static_cast<const b2PolygonShape&>(shape);
    }
    const int id = tree_.CreateProxy(entry.Box(), nullptr);
    const auto index = static_cast<std::size_t>(id);
    // The tree draws its inner nodes from the same ids, so ids can skip ahead; the skipped entries
    // keep a null collider.
    if (entries_.size() <= index) entries_.resize(index + 1);
    entries_[index] = entry;
    return id;
}

void TriggerShapes::Remove(int id) {
    BX_ASSERT(id >= 0 && static_cast<std::size_t>(id) < entries_.size() && entries_[static_cast<std::size_t>(id)].collider,
              "a trigger is removed once, by the id it was added under");
    tree_.DestroyProxy(id);
    // A null collider marks the entry as free, which is what the assertion above tests.
    entries_[static_cast<std::size_t>(id)].collider = nullptr;
}

void TriggerShapes::Place(int id, const b2Transform& at) {
    Entry& entry = entries_[static_cast<std::size_t>(id)];
    entry.at = at;
    // The zero displacement keeps the tree from stretching the box ahead of a predicted motion.
    tree_.MoveProxy(id, entry.Box(), b2Vec2_zero);
}

}  // namespace engine
