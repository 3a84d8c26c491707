#pragma once

#include <array>
#include <optional>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/scene/EnumNames.h"
#include "platform/framework/events/EventBus.h"
#include "platform/framework/events/GameEvent.h"

namespace framework {

class LevelManager;

// Keeps a level one-way. It sits on the level manager's object and moves the sides of the
// manager's LevelBounds each frame: while PreventGoingBack is on, the side behind the hero
// follows the hero (ThresholdDistance behind) but never moves back; while
// OneWayLevelAutoScrolling is on, both sides slide in the level's direction by themselves.
// A player's respawn gives the side behind back its place in the level's original bounds, so a
// hero brought back at a checkpoint far behind where it died is not left outside them.
class OneWayLevelManager : public engine::Behaviour, public EventListener<GameEvent> {
public:
    enum class OneWayLevelDirections { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

    OneWayLevelDirections OneWayLevelDirection = OneWayLevelDirections::Right;
    bool PreventGoingBack = true;
    // How far behind the hero the side behind it stays.
    float ThresholdDistance = 5.f;
    bool OneWayLevelAutoScrolling = false;
    // World units per second.
    float OneWayLevelAutoScrollingSpeed = 1.f;

    static void Reflect(auto& t) {
        t.Field("OneWayLevelDirection", &OneWayLevelManager::OneWayLevelDirection);
        t.Field("PreventGoingBack", &OneWayLevelManager::PreventGoingBack);
        t.Field("ThresholdDistance", &OneWayLevelManager::ThresholdDistance);
        t.Field("OneWayLevelAutoScrolling", &OneWayLevelManager::OneWayLevelAutoScrolling);
        t.Field("OneWayLevelAutoScrollingSpeed", &OneWayLevelManager::OneWayLevelAutoScrollingSpeed);
        t.Method("SetPreventGoingBack", &OneWayLevelManager::SetPreventGoingBack);
        t.Method("SetOneWayLevelAutoScrolling", &OneWayLevelManager::SetOneWayLevelAutoScrolling);
        t.Method("SetOneWayLevelAutoScrollingSpeed", &OneWayLevelManager::SetOneWayLevelAutoScrollingSpeed);
    }

    // The one on the running level manager's object. Throws NullReferenceError when there is no
    // level manager or it carries none.
    static OneWayLevelManager& OfCurrentLevel();

    void SetPreventGoingBack(bool status) { PreventGoingBack = status; }
    void SetOneWayLevelAutoScrolling(bool status) { OneWayLevelAutoScrolling = status; }
    void SetOneWayLevelAutoScrollingSpeed(float speed) { OneWayLevelAutoScrollingSpeed = speed; }

    // Finds the level manager on its own object; without one it says so and stays idle.
    void Start() override;
    // Applies the rules above to the level bounds, the hero's first, then the scrolling.
    void Update() override;
    // Listening for GameEvent Respawn while enabled.
    void OnEnable() override;
    void OnDisable() override;
    void OnEvent(const GameEvent& event) override;

private:
    void KeepSideBehindHero(LevelManager& level);
    void AutoScroll(LevelManager& level);
    // The coordinate of the side behind the hero for the current direction, and its setter.
    float SideBehind(const LevelManager& level) const;
    void SetSideBehind(LevelManager& level, float value);

    engine::Ref<LevelManager> levelManager_;
    // The value each direction's side behind the hero had after this manager's last pass in that
    // direction; nothing before the first.
    std::array<std::optional<float>, 5> lastPass_;
};

}  // namespace framework

template <>
struct engine::EnumNames<framework::OneWayLevelManager::OneWayLevelDirections> {
    static constexpr std::pair<framework::OneWayLevelManager::OneWayLevelDirections, std::string_view> entries[] = {
        {framework::OneWayLevelManager::OneWayLevelDirections::None, "None"},
        {framework::OneWayLevelManager::OneWayLevelDirections::Left, "Left"},
        {framework::OneWayLevelManager::OneWayLevelDirections::Right, "Right"},
        {framework::OneWayLevelManager::OneWayLevelDirections::Up, "Up"},
        {framework::OneWayLevelManager::OneWayLevelDirections::Down, "Down"}};
};
