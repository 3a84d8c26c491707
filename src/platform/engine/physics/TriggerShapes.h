#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <cstddef>
#include <variant>
#include <vector>

namespace engine {

class Collider2D;

// The shapes of the trigger colliders, in a broad-phase tree of their own beside Box2D's world.
// Triggers make no contacts, so Box2D has no use for them; inside its broad phase, though, every
// body that code moves would be paired each frame with the triggers around it, only for the pairs
// to be dropped. Out here a trigger costs nothing while it stays where it is.
class TriggerShapes {
public:
    struct Entry {
        Collider2D* collider = nullptr;
        std::variant<b2CircleShape, b2PolygonShape> shape;
        // The shape's frame in the world: its body's place, or its own for a trigger without one.
        b2Transform at;

        const b2Shape& Shape() const;
        b2AABB Box() const;
    };

    // Returns the trigger's id, valid until Remove.
    int Add(Collider2D& collider, const b2Shape& shape, const b2Transform& at);
    void Remove(int id);
    // Its fattened box moves (the tree re-inserts it) only once the shape leaves the old one.
    void Place(int id, const b2Transform& at);
    const Entry& operator[](int id) const { return entries_[static_cast<std::size_t>(id)]; }

    // Calls `visit(const Entry&)` for each trigger whose fattened box overlaps `box` until it
    // returns false.
    template <class Visit>
    void Query(const b2AABB& box, Visit&& visit) const {
        struct Callback {
            const TriggerShapes& shapes;
            Visit& visit;
            bool QueryCallback(int id) { return visit(shapes[id]); }
        } callback{*this, visit};
        tree_.Query(&callback, box);
    }

private:
    b2DynamicTree tree_;
    // By id; the tree reuses the ids of removed triggers.
    std::vector<Entry> entries_;
};

}  // namespace engine
