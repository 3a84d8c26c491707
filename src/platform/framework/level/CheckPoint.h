#pragma once

#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace framework {

class Character;
class FeedbackPlayer;

// A place where the hero comes back after a death. Walking into its trigger area makes it the
// level's current checkpoint, unless the current one is further along the level.
class CheckPoint : public engine::Behaviour {
public:
    // Played when the hero's arrival makes this the current checkpoint (a sound, a raised flag).
    engine::Ref<FeedbackPlayer> ReachedFeedbacks;

    static void Reflect(auto& t) {
        t.Field("ReachedFeedbacks", &CheckPoint::ReachedFeedbacks);
        t.Value("AssignedCount", [](const CheckPoint& c) { return static_cast<int>(c.assigned_.size()); });
    }

    // A player character entering makes this the level manager's current checkpoint (the level
    // manager refuses a checkpoint behind the current one); anything else is ignored.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Called by the level manager's respawn: puts the player back at this checkpoint (revived),
    // then calls OnPlayerRespawn on every respawnable assigned to this checkpoint, in the order
    // they were assigned.
    virtual void SpawnPlayer(Character& player);
    // Called by the level manager when the level starts. `respawnable` must implement
    // Respawnable; others are ignored.
    void AssignObjectToCheckPoint(engine::Component& respawnable);
    void ClearAssignedObjects() { assigned_.clear(); }

private:
    std::vector<engine::Ref<engine::Component>> assigned_;
};

}  // namespace framework
