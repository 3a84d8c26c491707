#pragma once

#include <string>

#include "platform/engine/core/Engine.h"

namespace brontovex {

// The Tiled project of the game's maps (assets/maps/brontovex.tiled-project), made from the
// prefabs under the engine's assets folder (prefabs/**/*.json) and the registered component types:
// each prefab is an object class named by its path ("prefabs/raptor.json"), so that an object given
// that class places the prefab, and its members are what the map loader takes as the object's
// custom properties: "active", "layer", "tag" and "Component.field" for each editor field of the
// prefab's own components that a Tiled property can hold (bool, int, float, string, color, an
// object reference, or an enum, as a string of one of its names). A member's value is the prefab's
// own, so a member left alone in Tiled is the prefab's value in the game too. Each enum these
// fields use is an enum type of its own. Throws SceneDataError when a prefab does not load.
std::string TiledProjectText(engine::Engine& engine);

}  // namespace brontovex
