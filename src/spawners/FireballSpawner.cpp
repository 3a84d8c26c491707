/*
 * Update counts timeToFireball down and, when it runs out, chains the virtual steps:
 * DetermineSpawnPosition picks the place, SpawnProjectile launches an object from the pool, and
 * GetFireballDirection supplies its direction. Start has to run first, since it fills the pool and
 * feedback references that a launch reads. Awake and OnValidate pass the level data through one
 * shared range check.
 */
#include "spawners/FireballSpawner.h"

#include <limits>

#include "platform/engine/core/Errors.h"
#include "platform/engine/core/ObjectFailure.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"
#include "platform/framework/level/LevelManager.h"
#include "platform/framework/pooling/ObjectPooler.h"
#include "platform/framework/pooling/PoolableObject.h"
#include "platform/framework/weapons/Projectile.h"
#include "spawners/LevelNumbers.h"

namespace brontovex {

void FireballSpawner::Awake() { CheckNumbers(); }

void FireballSpawner::OnValidate() { CheckNumbers(); }

bool FireballSpawner::CheckNumbers() {
    return CheckLevelNumbers(*this, {{"timeBetweenFireballsMin", timeBetweenFireballsMin, 0.0, kMaxLevelSeconds},
                                     {"timeBetweenFireballsMax", timeBetweenFireballsMax, 0.0, kMaxLevelSeconds},
                                     {"speed", speed, -framework::Projectile::kMaxSpeed, framework::Projectile::kMaxSpeed},
                                     {"fireballOffset", fireballOffset, -kMaxLevelDistance, kMaxLevelDistance}});
}

void FireballSpawner::Start() { FindPoolAndFeedbacks(); }

void FireballSpawner::FindPoolAndFeedbacks() {
    objectPooler_ = GetComponent<framework::ObjectPooler>();
    feedbacks = GetComponent<framework::FeedbackPlayer>();
}

void FireballSpawner::Update() {
    if (!spawnerStatus) return;
    timeToFireball -= engine::Time::deltaTime();
    // Zero counts as run out, so from its initial 0 the countdown launches on the first
    // switched-on frame. With 0.010 left and a frame of 0.016 it reaches -0.006 and a launch
    // follows; the overshoot is dropped, as the new interval replaces the countdown.
    if (timeToFireball >= std::numeric_limits<float>::min()) return;
    SpawnProjectile(DetermineSpawnPosition(), true);
    timeToFireball = engine::Random::Range(timeBetweenFireballsMin, timeBetweenFireballsMax);
}

void FireballSpawner::SetSpawnerStatus(bool status) { spawnerStatus = status; }

engine::Vector3 FireballSpawner::DetermineSpawnPosition() {
    const framework::LevelManager& level = engine::Deref(framework::LevelManager::Instance());
    if (level.Players.empty()) throw engine::IndexOutOfRangeError(0, 0);
    const float x = level.Players.front()->transform().position().x + fireballOffset;
    // The integer draw leaves out its upper end, so it gives 0 (top) or 1 (bottom).
    const engine::GameObject& spawnPoint = engine::Random::Range(0, 2) == 0 ? *topSpawner : *bottomSpawner;
    return {x, spawnPoint.transform().position().y, 0.f};
}

engine::GameObject* FireballSpawner::SpawnProjectile(engine::Vector3 spawnPosition, bool triggerObjectActivation) {
    engine::GameObject* launched = objectPooler_->GetPooledGameObject();
    if (!launched) return nullptr;
    RequirePoolableObject(*launched);
    launched->transform().set_position(spawnPosition);
    framework::Projectile* projectile = launched->GetComponent<framework::Projectile>();
    // The position is set before this, so whatever runs on activation already sees the new place.
    launched->SetActive(true);
    if (projectile) projectile->SetDirection(GetFireballDirection(), launched->transform().rotation(), false);
    if (triggerObjectActivation) {
        // Announced after placing, activation and direction, so listeners find the object fully
        // launched.
        engine::Deref(launched->GetComponent<framework::PoolableObject>()).TriggerOnSpawnComplete();
        if (framework::FeedbackPlayer* player = feedbacks.get()) player->PlayFeedbacks();
    }
    return launched;
}

// The speed stays in the vector's length: a right axis of (1, 0, 0) and a speed of 5 give (-5, 0,
// 0). A negative speed, which the range check allows, turns the flight to the right.
engine::Vector3 FireballSpawner::GetFireballDirection() { return transform().right() * -1.f * speed; }

void FireballSpawner::RequirePoolableObject(const engine::GameObject& launched) const {
    if (!launched.GetComponent<framework::PoolableObject>())
        throw engine::ObjectFailure(name() + " is trying to spawn objects that don't have a PoolableObject component.");
}

}  // namespace brontovex
