/*
 * Walks the active objects once and turns their enabled components into debug boxes, lines and
 * labels. Submit picks a drawing helper by component type; the helpers work out world shapes from
 * the transform's position, scale and rotation. The camera and the camera rig are only remembered
 * during the walk, since the dead-zone box needs both and is drawn at the end.
 */
#include "game/DebugOverlay.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/debug/DebugDraw.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/Layers.h"
#include "platform/engine/rendering/Camera.h"
#include "platform/framework/ai/AIBrain.h"
#include "platform/framework/level/LevelManager.h"
#include "platform/framework/level/OneWayLevelManager.h"
#include "platform/framework/spawning/TimedSpawner.h"
#include "platform/packages/camerarig/VirtualCamera.h"
#include "spawners/FireballSpawner.h"
#include "spawners/SupplementalEnemySpawner.h"

namespace brontovex {

namespace {

using engine::Vector3;

// Half the size of a spawn point's cross, world units.
constexpr float kCrossArm = 0.25f;
// How far above its collider a brain's state label sits.
constexpr float kLabelGap = 0.25f;

// Turns a vector counterclockwise about the z axis and drops its z: (1, 0) by 90 degrees gives (0,
// 1). Callers rotate offsets and corners around the origin first and add the world position
// afterwards.
Vector3 Rotated(Vector3 v, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.f;
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, 0.f};
}

// The trigger test comes first, so a trigger on the one-way layer gets the trigger colour.
engine::Color ColliderColour(const engine::Collider2D& collider, int oneWayLayer) {
    if (collider.isTrigger) return DebugOverlay::kTrigger;
    return collider.gameObject().layer() == oneWayLayer ? DebugOverlay::kOneWay : DebugOverlay::kSolid;
}

// The top of the object's first box or circle collider, or its position when it has none.
Vector3 TopOf(const engine::GameObject& object) {
    const engine::Transform& t = object.transform();
    const Vector3 scale = t.lossyScale();
    // The offset keeps the sign of the scale while the half height takes its absolute value, so a
    // flipped object still gets a point above its box's centre. At y 3 with offset 0.5, size 2 and
    // scale 1.5 the result is 3 + 0.75 + 1.5 = 5.25.
    if (const auto* box = object.GetComponent<engine::BoxCollider2D>())
        return t.position() + Vector3{box->offset.x * scale.x, box->offset.y * scale.y + box->size.y * std::abs(scale.y) / 2.f, 0.f};
    if (const auto* circle = object.GetComponent<engine::CircleCollider2D>())
        return t.position() + Vector3{circle->offset.x * scale.x, circle->offset.y * scale.y + circle->radius * std::abs(scale.y), 0.f};
    return t.position();
}

void DrawBox(const engine::BoxCollider2D& box, engine::Color colour) {
    const engine::Transform& t = box.transform();
    const Vector3 scale = t.lossyScale();
    // Absolute scale keeps the half sizes positive on a mirrored object, while the offset below
    // keeps the sign and moves to the other side: at scale x -1, an offset of 0.5 becomes -0.5.
    const Vector3 half{box.size.x * std::abs(scale.x) / 2.f, box.size.y * std::abs(scale.y) / 2.f, 0.f};
    const float angle = t.rotation();
    const Vector3 center = t.position() + Rotated({box.offset.x * scale.x, box.offset.y * scale.y, 0.f}, angle);
    // WireBox takes only a centre and a size, with no angle, so it serves unrotated boxes; a
    // turned box is drawn as four separate lines.
    if (angle == 0.f) {
        engine::DebugDraw::WireBox(center, half * 2.f, colour);
        return;
    }
    // The corners go around the outline in order, so neighbours in the array share an edge.
    // Another order would draw diagonals.
    const std::array<Vector3, 4> corners = {Vector3{-half.x, -half.y, 0.f}, Vector3{half.x, -half.y, 0.f}, Vector3{half.x, half.y, 0.f},
                                            Vector3{-half.x, half.y, 0.f}};
    // The modulo closes the outline: the last pass, i = 3, joins corner 3 to corner 0.
    for (std::size_t i = 0; i < corners.size(); ++i)
        engine::DebugDraw::Line(center + Rotated(corners[i], angle), center + Rotated(corners[(i + 1) % corners.size()], angle), colour);
}

// Approximates the circle with 16 straight sides of 22.5 degrees each. The rotation matters only
// for the offset, which swings the centre around the object's position.
void DrawCircle(const engine::CircleCollider2D& circle, engine::Color colour) {
    constexpr int kSides = 16;
    const engine::Transform& t = circle.transform();
    const Vector3 scale = t.lossyScale();
    // A circle stays round under uneven scale by taking the larger factor: radius 0.5 at scale (2,
    // -3) is drawn as 1.5.
    const float radius = circle.radius * std::max(std::abs(scale.x), std::abs(scale.y));
    const Vector3 center = t.position() + Rotated({circle.offset.x * scale.x, circle.offset.y * scale.y, 0.f}, t.rotation());
    for (int i = 0; i < kSides; ++i) {
        const float a = 2.f * std::numbers::pi_v<float> * static_cast<float>(i) / kSides;
        // Side i ends at the angle where side i + 1 starts, and the last one ends at a full turn,
        // back at the first point.
        const float b = 2.f * std::numbers::pi_v<float> * static_cast<float>(i + 1) / kSides;
        engine::DebugDraw::Line(center + Vector3{radius * std::cos(a), radius * std::sin(a), 0.f},
                                center + Vector3{radius * std::cos(b), radius * std::sin(b), 0.f}, colour);
    }
}

// Draws a diagonal cross. For a point at (2, 1) the strokes run from (1.75, 0.75) to (2.25, 1.25)
// and from (1.75, 1.25) to (2.25, 0.75).
void DrawSpawnPoint(const engine::GameObject& point) {
    const Vector3 p = point.transform().position();
    engine::DebugDraw::Line(p - Vector3{kCrossArm, kCrossArm, 0.f}, p + Vector3{kCrossArm, kCrossArm, 0.f}, DebugOverlay::kSpawnPoint);
    engine::DebugDraw::Line(p - Vector3{kCrossArm, -kCrossArm, 0.f}, p + Vector3{kCrossArm, -kCrossArm, 0.f}, DebugOverlay::kSpawnPoint);
}

void DrawLevel(const framework::LevelManager& level) {
    const framework::Bounds& bounds = level.LevelBounds;
    engine::DebugDraw::WireBox(bounds.center(), bounds.size(), DebugOverlay::kLevelBounds);
    const auto* oneWay = level.gameObject().GetComponent<framework::OneWayLevelManager>();
    // The one-way manager is looked for on the level manager's own object; when it is missing or
    // disabled, only the bounds are drawn.
    if (!oneWay || !oneWay->enabled()) return;
    using Direction = framework::OneWayLevelManager::OneWayLevelDirections;
    // The side behind a hero moving in the level's direction: the one the manager holds.
    const Vector3 low = bounds.min, high = bounds.max;
    // With bounds from (0, 0) to (100, 20), Right marks the left edge, x = 0 from y 0 to 20, and
    // Up marks the bottom edge, y = 0 from x 0 to 100. None marks no side.
    switch (oneWay->OneWayLevelDirection) {
        case Direction::Right:
            engine::DebugDraw::Line({low.x, low.y, 0.f}, {low.x, high.y, 0.f}, DebugOverlay::kOneWaySide);
            break;
        case Direction::Left:
            engine::DebugDraw::Line({high.x, low.y, 0.f}, {high.x, high.y, 0.f}, DebugOverlay::kOneWaySide);
            break;
        case Direction::Up:
            engine::DebugDraw::Line({low.x, low.y, 0.f}, {high.x, low.y, 0.f}, DebugOverlay::kOneWaySide);
            break;
        case Direction::Down:
            engine::DebugDraw::Line({low.x, high.y, 0.f}, {high.x, high.y, 0.f}, DebugOverlay::kOneWaySide);
            break;
        case Direction::None:
            break;
    }
}

}  // namespace

void DebugOverlay::Submit(engine::Engine& engine) {
    // Tested before the walk, so no object is visited while drawing is off.
    if (!engine::DebugDraw::Enabled()) return;
    // Looked up once here and passed down, rather than by name for each collider.
    const int oneWayLayer = engine.layers().NameToLayer("OneWayPlatforms");
    const engine::Camera* view = nullptr;
    const camerarig::VirtualCamera* rig = nullptr;
    engine.ForEachActiveObject([&](engine::GameObject& object) {
        for (const auto& component : object.components()) {
            const auto* behaviour = dynamic_cast<const engine::Behaviour*>(component.get());
            // A component that is not a Behaviour passes this test with a null pointer; the casts
            // below then all give null and nothing is drawn for it.
            if (behaviour && !behaviour->enabled()) continue;
            // The first matching type wins, so each component is drawn in one way at most. The
            // casts also accept derived classes: LevelManagerWithDeathConfirm is drawn as a
            // LevelManager. A TimedSpawner marks its own object, while the other two spawners mark
            // each of their spawn points.
            if (const auto* box = dynamic_cast<const engine::BoxCollider2D*>(behaviour)) DrawBox(*box, ColliderColour(*box, oneWayLayer));
            else if (const auto* circle = dynamic_cast<const engine::CircleCollider2D*>(behaviour))
                DrawCircle(*circle, ColliderColour(*circle, oneWayLayer));
            else if (const auto* level = dynamic_cast<const framework::LevelManager*>(behaviour)) DrawLevel(*level);
            else if (dynamic_cast<const framework::TimedSpawner*>(behaviour)) DrawSpawnPoint(object);
            else if (const auto* fireballs = dynamic_cast<const FireballSpawner*>(behaviour))
                for (const engine::GameObject* point : fireballs->SpawnPoints()) DrawSpawnPoint(*point);
            else if (const auto* waves = dynamic_cast<const SupplementalEnemySpawner*>(behaviour))
                for (const engine::GameObject* point : waves->SpawnPoints()) DrawSpawnPoint(*point);
            else if (const auto* brain = dynamic_cast<const framework::AIBrain*>(behaviour)) {
                // A brain with an empty state name gets no label.
                if (const std::string state = brain->CurrentStateName(); !state.empty())
                    engine::DebugDraw::Label(TopOf(object) + Vector3{0.f, kLabelGap, 0.f}, state, kBrainState);
            } else if (const auto* camera = dynamic_cast<const engine::Camera*>(behaviour); camera && !view) view = camera;
            else if (const auto* virtualCamera = dynamic_cast<const camerarig::VirtualCamera*>(behaviour); virtualCamera && !rig)
                rig = virtualCamera;
        }
        return true;
    });
    // Drawn after the walk because the camera and the rig can be met in either order. The first
    // enabled one of each is used, and without both there is no box.
    if (view && rig) engine::DebugDraw::WireBox(view->transform().position(), {rig->DeadZone.x, rig->DeadZone.y, 0.f}, kDeadZone);
}

}  // namespace brontovex
