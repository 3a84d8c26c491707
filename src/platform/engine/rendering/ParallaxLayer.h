#pragma once

#include <string>

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/rendering/SortingLayer.h"

namespace engine {

// A background picture that follows the camera by part: with a scroll factor of 0 it stays put on
// the screen, with 1 it is fixed in the world like any sprite, in between it drifts slower than
// the world (far hills). Its pivot sits at its object's position seen from a camera at the world
// origin; it repeats along x to fill the screen when asked.
class ParallaxLayer final : public Behaviour {
public:
    // "ATLAS#NAME".
    std::string sprite;
    float scrollFactor = 0.5f;
    bool repeatX = true;
    Color color = Color::white();
    SortingLayer sortingLayer = SortingLayer::Background;
    int sortingOrder = 0;

    ParallaxLayer() { DeclareNoFrameSteps(); }

    static void Reflect(auto& t) {
        t.Field("sprite", &ParallaxLayer::sprite);
        t.Field("scrollFactor", &ParallaxLayer::scrollFactor);
        t.Field("repeatX", &ParallaxLayer::repeatX);
        t.Field("color", &ParallaxLayer::color);
        t.Field("sortingLayer", &ParallaxLayer::sortingLayer);
        t.Field("sortingOrder", &ParallaxLayer::sortingOrder);
    }
};

}  // namespace engine
