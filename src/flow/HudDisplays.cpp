/*
 * Redraws the HUD's hearts, lives and stars by polling the managers each frame, so no state is
 * kept here between frames. A missing manager, hero or level record counts as zero, which hides
 * the images.
 */
#include "flow/HudDisplays.h"

#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/health/Health.h"
#include "platform/framework/level/LevelManager.h"
#include "platform/framework/managers/GameManager.h"
#include "progress/BrontovexProgressManager.h"

namespace brontovex {

namespace {

// Shown with `sprite`, or hidden.
void ShowIcon(engine::UIImage* image, bool shown, const std::string& sprite) {
    // Editor lists may hold empty references. A hidden image keeps its last sprite.
    if (!image) return;
    image->gameObject().SetActive(shown);
    if (shown) image->sprite = sprite;
}

const framework::Health* HeroHealth() {
    const framework::LevelManager* level = framework::LevelManager::Instance();
    // The check for an empty list must come before front(), which is undefined on an empty vector.
    if (!level || level->Players.empty()) return nullptr;
    const framework::Character* hero = level->Players.front().get();
    return hero ? hero->GetComponent<framework::Health>() : nullptr;
}

}  // namespace

void HealthHearts::Update() {
    const framework::Health* health = HeroHealth();
    const int current = health ? health->CurrentHealth : 0;
    const int maximum = health ? health->MaximumHealth : 0;
    for (std::size_t i = 0; i < Hearts.size(); ++i) {
        const int heart = static_cast<int>(i);
        // With health 2 of 3 and five images, 0 and 1 are full, 2 is empty, 3 and 4 are hidden.
        ShowIcon(Hearts[i].get(), heart < maximum, heart < current ? FullSprite : EmptySprite);
    }
}

void LivesDisplay::Update() {
    const framework::GameManager* game = framework::GameManager::Instance();
    // A MaximumLives of 0 means lives are not counted; lives then stays 0, so every icon hides
    // too.
    const bool counted = game && game->MaximumLives > 0;
    const int lives = counted ? game->CurrentLives : 0;
    for (std::size_t i = 0; i < Icons.size(); ++i)
        if (engine::UIImage* icon = Icons[i].get()) icon->gameObject().SetActive(static_cast<int>(i) < lives);
    if (engine::UIText* label = Label.get()) {
        label->gameObject().SetActive(counted);
        label->text = Prefix + std::to_string(lives);
    }
}

void LevelStarsDisplay::Update() {
    BrontovexProgressManager* progress = BrontovexProgressManager::Instance();
    // The record is looked up by the active scene's name, so the two names must match for stars to
    // show.
    const SceneProgress* record = progress ? progress->GetScene(engine::Engine::Current().scenes().activeScene().name()) : nullptr;
    const std::size_t total = record ? record->CollectedStars.size() : 0;
    // Testing i < total first keeps record from being read when it is null, as total is then 0.
    for (std::size_t i = 0; i < Stars.size(); ++i)
        ShowIcon(Stars[i].get(), i < total, i < total && record->CollectedStars[i] ? FoundSprite : MissingSprite);
}

}  // namespace brontovex
