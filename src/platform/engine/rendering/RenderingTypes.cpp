/*
 * Pairs component classes with the names they are registered under, here each the same as its
 * class name. The caller owns the registry; this only adds to it. Add is a template on the
 * component type, so a new component needs its header and a line here.
 */
#include "platform/engine/rendering/RenderingTypes.h"

#include "platform/engine/rendering/Animator.h"
#include "platform/engine/rendering/Camera.h"
#include "platform/engine/rendering/ParallaxLayer.h"
#include "platform/engine/rendering/ScreenText.h"
#include "platform/engine/rendering/SpriteAnimation.h"
#include "platform/engine/rendering/SpriteRenderer.h"
#include "platform/engine/rendering/TileLayer.h"
#include "platform/engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterRenderingTypes(ComponentRegistry& registry) {
    registry.Add<SpriteRenderer>("SpriteRenderer");
    registry.Add<Animator>("Animator");
    registry.Add<Camera>("Camera");
    registry.Add<SpriteAnimation>("SpriteAnimation");
    registry.Add<TileLayer>("TileLayer");
    registry.Add<ParallaxLayer>("ParallaxLayer");
    registry.Add<ScreenText>("ScreenText");
}

}  // namespace engine
