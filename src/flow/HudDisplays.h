#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/UIImage.h"
#include "platform/engine/ui/UIText.h"

namespace brontovex {

// The heads-up display's counters, redrawn every frame from the game's state (they also run while
// the game is paused, so a screen opened then shows the state as it is).

// The hero's health as a row of hearts: full up to its current health, empty up to its maximum,
// the images beyond the maximum hidden. Nothing shows while the level has no hero.
class HealthHearts : public engine::Behaviour {
public:
    // Editor fields.
    std::vector<engine::Ref<engine::UIImage>> Hearts;
    std::string FullSprite = "sprites/ui.atlas.json#icon_life";
    std::string EmptySprite = "sprites/ui.atlas.json#icon_life_empty";

    void Update() override;

    static void Reflect(auto& t) {
        t.Field("Hearts", &HealthHearts::Hearts);
        t.Field("FullSprite", &HealthHearts::FullSprite);
        t.Field("EmptySprite", &HealthHearts::EmptySprite);
    }
};

// The lives left: one icon per life, the others hidden, and a label of Prefix and the number.
// Both hide when the game counts no lives.
class LivesDisplay : public engine::Behaviour {
public:
    // Editor fields (each may be empty).
    std::vector<engine::Ref<engine::UIImage>> Icons;
    engine::Ref<engine::UIText> Label;
    std::string Prefix;

    void Update() override;

    static void Reflect(auto& t) {
        t.Field("Icons", &LivesDisplay::Icons);
        t.Field("Label", &LivesDisplay::Label);
        t.Field("Prefix", &LivesDisplay::Prefix);
    }
};

// The running level's stars: one image per star of the level, found ones in FoundSprite and the
// others in MissingSprite; images beyond the level's stars are hidden.
class LevelStarsDisplay : public engine::Behaviour {
public:
    // Editor fields.
    std::vector<engine::Ref<engine::UIImage>> Stars;
    std::string FoundSprite = "sprites/ui.atlas.json#icon_star";
    std::string MissingSprite = "sprites/ui.atlas.json#icon_star_empty";

    void Update() override;

    static void Reflect(auto& t) {
        t.Field("Stars", &LevelStarsDisplay::Stars);
        t.Field("FoundSprite", &LevelStarsDisplay::FoundSprite);
        t.Field("MissingSprite", &LevelStarsDisplay::MissingSprite);
    }
};

}  // namespace brontovex
