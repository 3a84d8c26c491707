#pragma once

#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Vector3.h"
#include "platform/framework/pooling/ObjectPooler.h"

namespace framework {
class FeedbackPlayer;
}

namespace brontovex {

// Fireball rain: while switched on, launches a projectile from the pool on its own object at
// random intervals, from above (or below) the hero, flying along the spawner's left. Boss
// abilities and triggers switch it through SetSpawnerStatus; switching keeps the countdown.
//
// Derived spawners replace the virtual steps below; each says what the default does.
class FireballSpawner : public engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("topSpawner", &FireballSpawner::topSpawner);
        t.Field("bottomSpawner", &FireballSpawner::bottomSpawner);
        t.Field("timeBetweenFireballsMin", &FireballSpawner::timeBetweenFireballsMin);
        t.Field("timeBetweenFireballsMax", &FireballSpawner::timeBetweenFireballsMax);
        t.Field("speed", &FireballSpawner::speed);
        t.Field("fireballOffset", &FireballSpawner::fireballOffset);
        t.Field("spawnerStatus", &FireballSpawner::spawnerStatus);
        t.Value("timeToFireball", &FireballSpawner::timeToFireball);
        t.Method("SetSpawnerStatus", &FireballSpawner::SetSpawnerStatus);
    }

    // Checks the intervals, the speed and the offset (see CheckLevelNumbers).
    void Awake() override;
    void OnValidate() override;
    // Before the first frame. The default finds the pool and the feedback player on the
    // spawner's own object (the feedback player may be absent).
    void Start() override;
    // Every frame while switched on: lowers the countdown by the frame time; once it has run out,
    // launches at DetermineSpawnPosition() and draws a new interval, whether or not the pool had
    // a projectile to give. A launch that fails leaves the countdown run out, so it is tried
    // again next frame.
    void Update() override;

    // Switches the launches on or off without touching the countdown.
    virtual void SetSpawnerStatus(bool status);

    bool SpawnerStatus() const { return spawnerStatus; }
    float TimeToFireball() const { return timeToFireball; }
    // The points fireballs start from (for the debug overlay); a point not set is left out.
    std::vector<const engine::GameObject*> SpawnPoints() const {
        std::vector<const engine::GameObject*> points;
        for (const engine::GameObject* point : {topSpawner.get(), bottomSpawner.get()})
            if (point) points.push_back(point);
        return points;
    }

protected:
    // The default: the hero's x (the level manager's first player) plus fireballOffset, at the
    // height of the top or the bottom spawn point drawn 50/50, at z 0. No player: an
    // out-of-range error.
    virtual engine::Vector3 DetermineSpawnPosition();
    // The default takes a projectile from the pool (none: returns nullptr), refuses one without
    // a PoolableObject (RequirePoolableObject), places and activates it, hands a Projectile on it
    // GetFireballDirection() with its own rotation, and when `triggerObjectActivation` announces
    // the spawn, then plays the feedbacks.
    virtual engine::GameObject* SpawnProjectile(engine::Vector3 spawnPosition, bool triggerObjectActivation);
    // The default: the spawner's left (its right axis reversed) times speed.
    virtual engine::Vector3 GetFireballDirection();

    // Looks up the pool and the feedback player on the spawner's own object.
    void FindPoolAndFeedbacks();
    // Throws the failure of a launch of an object without a PoolableObject.
    void RequirePoolableObject(const engine::GameObject& launched) const;

    framework::ObjectPooler* objectPooler() const { return objectPooler_.get(); }
    void set_objectPooler(framework::ObjectPooler* pooler) { objectPooler_ = pooler; }

    engine::Ref<engine::GameObject> topSpawner;
    engine::Ref<engine::GameObject> bottomSpawner;
    float timeBetweenFireballsMin = 0.f;
    float timeBetweenFireballsMax = 0.f;
    float speed = 0.f;
    float fireballOffset = 0.f;
    bool spawnerStatus = true;
    float timeToFireball = 0.f;
    engine::Ref<framework::FeedbackPlayer> feedbacks;

private:
    bool CheckNumbers();

    engine::Ref<framework::ObjectPooler> objectPooler_;
};

}  // namespace brontovex
