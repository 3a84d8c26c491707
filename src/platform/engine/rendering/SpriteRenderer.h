#pragma once

#include <string>

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Component.h"

namespace engine {

// Draws a sprite at its object's place, tinted by a colour; switched off by disabling it.
class SpriteRenderer final : public Behaviour {
public:
    Color color = Color::white();
    // The sprite's asset path under assets/ ("sprites/hero.png"); empty draws nothing.
    std::string sprite;

    SpriteRenderer() { DeclareNoFrameSteps(); }

    static void Reflect(auto& t) {
        t.Field("color", &SpriteRenderer::color);
        t.Field("sprite", &SpriteRenderer::sprite);
        t.Value("enabled", [](const SpriteRenderer& r) { return r.enabled(); });
    }
};

}  // namespace engine
