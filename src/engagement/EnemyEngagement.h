#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/scene/EnumNames.h"

namespace framework {
class Health;
}

namespace brontovex {

class EngagementBounds;
class EnemyEngagementSpawner;

// An arena fight. Its hand-placed enemies hide when the level starts; when the fight starts it
// locks the play area through the EngagementBounds on its own object, switches on the
// EnemyEngagementSpawners on its object and its active descendants and wakes its enemies; it
// ends in the first frame in which every spawner reports all its enemies defeated and no
// hand-placed enemy is left, and then releases the play area.
class EnemyEngagement : public engine::Behaviour {
public:
    enum class EngagementStatus : std::int32_t { NotStarted = 0, Running = 1, Stopped = 2 };

    // Hand-placed enemies whose death has not yet been reported.
    int enemiesRemaining = 0;
    EngagementStatus currentStatus = EngagementStatus::NotStarted;

    static void Reflect(auto& t) {
        t.Field("enemies", &EnemyEngagement::enemies);
        t.Value("enemiesRemaining", &EnemyEngagement::enemiesRemaining);
        t.Value("currentStatus", &EnemyEngagement::currentStatus);
        t.Value("bounds", &EnemyEngagement::bounds);
        t.Value("spawners", &EnemyEngagement::spawners);
        t.Method("StartEnemyEngagement", &EnemyEngagement::StartEnemyEngagement);
    }

    // Starts the fight whatever its status; the trigger calls it only for one not started. The
    // hand-placed enemies are added to enemiesRemaining as it stands.
    void StartEnemyEngagement();

    // Hides the hand-placed enemies until the fight starts.
    void Start() override;
    // While the fight runs: ends it once every spawner and every hand-placed enemy is beaten; a
    // destroyed spawner counts as beaten.
    void Update() override;

private:
    // The death handler added to each hand-placed enemy's health.
    void DecrementEnemiesRemainingCount() { --enemiesRemaining; }
    void EndEnemyEngagement();

    std::vector<engine::Ref<framework::Health>> enemies;
    engine::Ref<EngagementBounds> bounds;
    std::vector<engine::Ref<EnemyEngagementSpawner>> spawners;
};

}  // namespace brontovex

template <>
struct engine::EnumNames<brontovex::EnemyEngagement::EngagementStatus> {
    static constexpr std::pair<brontovex::EnemyEngagement::EngagementStatus, std::string_view> entries[] = {
        {brontovex::EnemyEngagement::EngagementStatus::NotStarted, "NotStarted"},
        {brontovex::EnemyEngagement::EngagementStatus::Running, "Running"},
        {brontovex::EnemyEngagement::EngagementStatus::Stopped, "Stopped"}};
};
