/*
 * Moves the edges of the level manager's LevelBounds so that the hero can't return the way it
 * came. A direction is reduced to an axis and a corner, which lets one piece of code handle the
 * side behind the hero for all four directions. Update first pulls that side after the hero, then
 * scrolls both sides; each step stores the result in lastPass_, where the next frame picks it up.
 * A respawn empties that memory and puts the side back at its original place.
 */
#include "platform/framework/level/OneWayLevelManager.h"

#include <algorithm>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/level/LevelManager.h"

namespace framework {

namespace {

using Direction = OneWayLevelManager::OneWayLevelDirections;

// Whether the side behind the hero is the min corner's (the level runs towards +x or +y).
bool BehindIsMin(Direction direction) { return direction == Direction::Right || direction == Direction::Up; }
bool Horizontal(Direction direction) { return direction == Direction::Right || direction == Direction::Left; }

// Takes the first entry of Players that still leads to a character, so with several players the
// side follows that one alone. Returns nullptr when there is none, and the bounds then stay as
// they are for that pass.
const Character* FirstPlayer(const LevelManager& level) {
    for (const auto& player : level.Players)
        if (const Character* character = player.get()) return character;
    return nullptr;
}

}  // namespace

OneWayLevelManager& OneWayLevelManager::OfCurrentLevel() {
    return engine::Deref(engine::Deref(LevelManager::Instance()).GetComponent<OneWayLevelManager>());
}

void OneWayLevelManager::Start() {
    // Stays null when the object has no level manager; Update and OnEvent both test it before
    // touching the bounds.
    levelManager_ = GetComponent<LevelManager>();
    if (!levelManager_) engine::Log::Error(name() + ": a OneWayLevelManager needs a LevelManager on its object; it will do nothing.");
}

void OneWayLevelManager::Update() {
    LevelManager* level = levelManager_.get();
    if (!level || OneWayLevelDirection == Direction::None) return;
    // Both steps may move the side in one frame. Going right with the hero at 20 and a threshold
    // of 5, the side comes to 15; a scroll of 0.1 then makes it 15.1, and that is the least it can
    // be next frame.
    if (PreventGoingBack) KeepSideBehindHero(*level);
    if (OneWayLevelAutoScrolling) AutoScroll(*level);
}

float OneWayLevelManager::SideBehind(const LevelManager& level) const {
    const engine::Vector3 corner = BehindIsMin(OneWayLevelDirection) ? level.LevelBounds.min : level.LevelBounds.max;
    return Horizontal(OneWayLevelDirection) ? corner.x : corner.y;
}

void OneWayLevelManager::SetSideBehind(LevelManager& level, float value) {
    const bool min = BehindIsMin(OneWayLevelDirection);
    // Starts from the present corner because the level manager's setters take a whole corner: the
    // coordinates off the level's axis must go back unchanged.
    engine::Vector3 corner = min ? level.LevelBounds.min : level.LevelBounds.max;
    (Horizontal(OneWayLevelDirection) ? corner.x : corner.y) = value;
    if (min) level.SetNewMinLevelBounds(corner);
    else level.SetNewMaxLevelBounds(corner);
}

void OneWayLevelManager::KeepSideBehindHero(LevelManager& level) {
    const Character* hero = FirstPlayer(level);
    if (!hero) return;
    const engine::Vector3 position = hero->transform().position();
    const float along = Horizontal(OneWayLevelDirection) ? position.x : position.y;
    const bool min = BehindIsMin(OneWayLevelDirection);
    const float candidate = min ? along - ThresholdDistance : along + ThresholdDistance;
    // The first pass in a direction starts from the bounds as the level has them.
    std::optional<float>& last = lastPass_[static_cast<std::size_t>(OneWayLevelDirection)];
    // After the first pass the remembered value counts, not LevelBounds, so a change other code
    // makes to this side is overwritten on the next pass.
    const float previous = last.value_or(SideBehind(level));
    // Going right with a threshold of 5, a hero at 20 puts the side at 15; when it walks back to
    // 16 the candidate is 11 and the side stays at 15. Going left or down the signs turn round, so
    // the smaller value wins.
    const float side = min ? std::max(candidate, previous) : std::min(candidate, previous);
    SetSideBehind(level, side);
    last = side;
}

void OneWayLevelManager::OnEnable() { EventBus::AddListener<GameEvent>(this); }

void OneWayLevelManager::OnDisable() { EventBus::RemoveListener<GameEvent>(this); }

void OneWayLevelManager::OnEvent(const GameEvent& event) {
    if (event.EventType != GameEventTypes::Respawn || OneWayLevelDirection == Direction::None) return;
    LevelManager* level = levelManager_.get();
    if (!level) return;
    // Must be emptied along with the bounds. If the hero died at 100 with the side at 95 and comes
    // back at 20, a kept 95 would win again on the next pass; emptied, the side restarts from its
    // original place and follows the hero from there.
    lastPass_.fill(std::nullopt);
    const engine::Vector3 original = BehindIsMin(OneWayLevelDirection) ? level->OriginalBounds().min : level->OriginalBounds().max;
    SetSideBehind(*level, Horizontal(OneWayLevelDirection) ? original.x : original.y);
}

void OneWayLevelManager::AutoScroll(LevelManager& level) {
    // Uses scaled time, so the scrolling stands still while the game is paused.
    const float step = OneWayLevelAutoScrollingSpeed * engine::Time::deltaTime();
    engine::Vector3 shift;
    switch (OneWayLevelDirection) {
        case Direction::Right:
            shift.x = step;
            break;
        case Direction::Left:
            shift.x = -step;
            break;
        case Direction::Up:
            shift.y = step;
            break;
        case Direction::Down:
            shift.y = -step;
            break;
        case Direction::None:
            return;
    }
    level.SetNewMinLevelBounds(level.LevelBounds.min + shift);
    level.SetNewMaxLevelBounds(level.LevelBounds.max + shift);
    // The scrolled side is this manager's own doing: the side behind the hero keeps it.
    lastPass_[static_cast<std::size_t>(OneWayLevelDirection)] = SideBehind(level);
}

}  // namespace framework
