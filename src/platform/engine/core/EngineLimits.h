#pragma once

#include <cstddef>
#include <string_view>

#include "platform/engine/core/Vector3.h"

namespace engine {

// The ranges of the numbers that reach physics and time. Scene, prefab and scenario data outside
// them is refused when it loads (naming file, object and field); a setter given such a value at
// run time throws ArgumentError and keeps the old one. They keep every value Box2D sees well
// inside float precision: a coordinate of 1e6 still has a resolution of 1/16 unit.

// World and local positions, collider offsets and the centres of collider shapes: each
// coordinate within ±kMaxCoordinate units.
inline constexpr float kMaxCoordinate = 1e6f;
// Each component of an object's scale within ±kMaxScale (negative mirrors, 0 flattens).
inline constexpr float kMaxScale = 1e4f;
// Box sizes (each side) and circle radii in (0, kMaxSize]; a collider's shape in the world
// (size times its object's scale) may not exceed it either.
inline constexpr float kMaxSize = 1e4f;
// Each component of a body's velocity within ±kMaxSpeed units per second.
inline constexpr float kMaxSpeed = 1e5f;
// A body's gravity scale within ±kMaxGravityScale.
inline constexpr float kMaxGravityScale = 1e3f;
// Each component of the world's gravity within ±kMaxGravity units per second squared.
inline constexpr float kMaxGravity = 1e4f;
// The time scale in [0, kMaxTimeScale].
inline constexpr float kMaxTimeScale = 100.f;
// The duration of one frame (Engine::Tick, a scenario's "dt") in [0, kMaxFrameSeconds] seconds.
inline constexpr float kMaxFrameSeconds = 1.f;
// Rotations (degrees) may be any finite number: the simulation turns bodies without bound.

// The broad phase pairs each collider with every collider whose fattened box overlaps its own
// when it is attached. A collider that would bring the total of those pairs over this limit is
// refused (an error names it and the limit), so a pile of colliders all on one spot cannot make
// the broad phase's pair buffer grow with the square of their number. Colliders laid side by
// side add a handful of pairs each; 100,000 tiles make a few hundred thousand.
inline constexpr std::size_t kMaxBroadPhasePairs = 1'000'000;
// A Tiled map's width and height in tiles, each in [1, kMaxMapSide], and its cells in all.
inline constexpr long long kMaxMapSide = 100'000;
inline constexpr long long kMaxMapCells = 4'000'000;

// Every JSON file the game and its tools read (scenes, prefabs, maps, tilesets, graphs, atlases,
// the layer table, the scene list, bindings, replays, scenarios, save-tool input) passes through
// JsonFile, which refuses before parsing a file that breaks one of these, naming the file and the
// line and column. The shipped files nest at most 15 levels and the largest holds 44 KB; the
// limits leave room for generated levels far larger.
inline constexpr std::size_t kMaxJsonFileBytes = 64u << 20;
inline constexpr std::size_t kMaxJsonDepth = 256;
inline constexpr std::size_t kMaxJsonStringBytes = 1u << 20;
// Items of one array or members of one object: a tile layer's cells are one array.
inline constexpr std::size_t kMaxJsonItems = 1u << 23;
static_assert(kMaxJsonItems >= static_cast<std::size_t>(kMaxMapCells), "a full map's tile layer must fit in one array");
// Any other file level data names (a picture, a sound) is a regular file of at most this size.
inline constexpr std::size_t kMaxAssetFileBytes = 64u << 20;
// A picture's width and height in pixels, each in [1, kMaxPictureSide].
inline constexpr int kMaxPictureSide = 8192;

// Checks of a value against a limit above; each throws ArgumentError saying which value
// (`what`), what it was and the range it must lie in.
void RequireFinite(std::string_view what, float value);
void RequireWithin(std::string_view what, float value, float limit);
void RequireWithin(std::string_view what, Vector2 value, float limit);
void RequireWithin(std::string_view what, Vector3 value, float limit);
// In [low, high].
void RequireInRange(std::string_view what, float value, float low, float high);
// In (0, limit].
void RequirePositiveUpTo(std::string_view what, float value, float limit);
void RequirePositiveUpTo(std::string_view what, Vector2 value, float limit);

constexpr bool IsWithin(float value, float limit) { return value >= -limit && value <= limit; }
constexpr bool IsWithin(Vector2 value, float limit) { return IsWithin(value.x, limit) && IsWithin(value.y, limit); }
constexpr bool IsWithin(Vector3 value, float limit) {
    return IsWithin(value.x, limit) && IsWithin(value.y, limit) && IsWithin(value.z, limit);
}

}  // namespace engine
