/*
 * Turns a renderer's sprite reference into a frame and remembers it for later calls.
 */
#include "platform/engine/rendering/SpriteRenderer.h"

#include "platform/engine/rendering/SpriteLibrary.h"

namespace engine {

const SpriteFrame* SpriteRenderer::ResolveSprite(SpriteLibrary& library, std::string& error) const {
    // A null result never counts as remembered, so a failed lookup is asked again and can report
    // its reason each time.
    if (resolvedIn_ == library.serial() && resolvedName_ == sprite && resolved_) return resolved_;
    resolved_ = sprite.empty() ? nullptr : library.FindSprite(sprite, error);
    resolvedIn_ = library.serial();
    resolvedName_ = sprite;
    return resolved_;
}

}  // namespace engine
