#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/rendering/SortingLayer.h"

namespace engine {

class SpriteFrame;
class SpriteLibrary;

// Draws a sprite with its pivot at its object's position, tinted by a colour (alpha included),
// optionally mirrored; switched off by disabling it. Scale and rotation of the object do not
// apply: sprites are drawn upright at their atlas size.
class SpriteRenderer final : public Behaviour {
public:
    Color color = Color::white();
    // "ATLAS#NAME": a sprite of an atlas file under assets/ ("sprites/hero.atlas.json#idle0");
    // empty draws nothing.
    std::string sprite;
    bool flipX = false;
    bool flipY = false;
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

    SpriteRenderer() { DeclareNoFrameSteps(); }

    static void Reflect(auto& t) {
        t.Field("color", &SpriteRenderer::color);
        t.Field("sprite", &SpriteRenderer::sprite);
        t.Field("flipX", &SpriteRenderer::flipX);
        t.Field("flipY", &SpriteRenderer::flipY);
        t.Field("sortingLayer", &SpriteRenderer::sortingLayer);
        t.Field("sortingOrder", &SpriteRenderer::sortingOrder);
        t.Value("enabled", [](const SpriteRenderer& r) { return r.enabled(); });
    }

    // The frame `sprite` names, looked up again only when `sprite` changes; nullptr (with the
    // reason in `error`) when it names nothing that loads.
    const SpriteFrame* ResolveSprite(SpriteLibrary& library, std::string& error) const;

private:
    // The serial of the library resolved_ comes from (0: none).
    mutable std::uint64_t resolvedIn_ = 0;
    mutable std::string resolvedName_;
    mutable const SpriteFrame* resolved_ = nullptr;
};

}  // namespace engine
