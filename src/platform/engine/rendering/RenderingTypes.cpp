#include "platform/engine/rendering/RenderingTypes.h"

#include "platform/engine/rendering/Animator.h"
#include "platform/engine/rendering/SpriteRenderer.h"
#include "platform/engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterRenderingTypes(ComponentRegistry& registry) {
    registry.Add<SpriteRenderer>("SpriteRenderer");
    registry.Add<Animator>("Animator");
}

}  // namespace engine
