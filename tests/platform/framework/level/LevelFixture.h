/*
 * Supplies the level that level manager tests run in, together with short ways to add checkpoints,
 * respawnables and scenes. The constructor makes what every test shares, and a test then adds its
 * own objects before calling MakeLevelManager, which creates the heroes at once. The first frame
 * after that puts them at their starting place.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/health/Health.h"
#include "platform/framework/level/CameraController.h"
#include "platform/framework/level/CheckPoint.h"
#include "platform/framework/level/EventLog.h"
#include "platform/framework/level/LevelManager.h"
#include "platform/framework/level/Respawnable.h"
#include "platform/framework/managers/GameManager.h"
#include "support/TempFolder.h"

namespace framework::testing {

// Notes each respawn it is told of, with the checkpoint's name.
class RespawnJournal : public engine::Behaviour, public Respawnable {
public:
    std::vector<std::string> respawns;
    void OnPlayerRespawn(CheckPoint& checkpoint, Character&) override { respawns.push_back(checkpoint.name()); }
};

// A level built in code: a game manager, a camera, checkpoints at x = 0, 20 and 40 (created out
// of order), a hero template, and a level manager of type M configured before it wakes.
class LevelFixture : public ::testing::Test {
protected:
    LevelFixture() {
        brontovex::RegisterAllTypes(engine.registry());
        gameManager = &engine.CreateObject("GameManager").AddComponent<GameManager>();
        camera = &engine.CreateObject("Camera").AddComponent<CameraController>();
        // The order of creation fixes the indices: checkpoints[0] is at x = 20, checkpoints[1] at
        // 0 and checkpoints[2] at 40. Tests rely on this to show that checkpoints are ordered by
        // position.
        for (const float x : {20.f, 0.f, 40.f}) checkpoints.push_back(&MakeCheckpoint(x));
        heroTemplate = &engine.CreateObject("Hero");
        // Stays switched off, as it is only copied from and must not act as a hero itself.
        heroTemplate->SetActive(false);
        heroTemplate->set_layer(10);
        heroTemplate->AddComponent<Character>().CharacterType = Character::CharacterTypes::Player;
        heroTemplate->AddComponent<engine::BoxCollider2D>();
        heroTemplate->AddComponent<Health>().InitialHealth = 3;
    }

    CheckPoint& MakeCheckpoint(float x) {
        engine::GameObject& object = engine.CreateObject("Checkpoint" + std::to_string(static_cast<int>(x)));
        object.transform().set_position({x, 0.f, 0.f});
        return object.AddComponent<CheckPoint>();
    }

    RespawnJournal& MakeRespawnable(const std::string& name, float x, bool active = true) {
        engine::GameObject& object = engine.CreateObject(name);
        object.transform().set_position({x, 0.f, 0.f});
        object.SetActive(active);
        return object.AddComponent<RespawnJournal>();
    }

    // A scene file of that name, added to the scene list.
    void AddScene(const std::string& name) {
        // The name is pasted into the JSON as it is, so it must hold no quotes or backslashes.
        engine.scenes().list().Add(name, folder.Write(name + ".json", R"({"scene": ")" + name + R"(", "objects": []})"));
    }

    // The manager's object is off while its fields are set, because waking creates the players
    // from PlayerPrefabs and the bounds held then are the ones a later reset returns to.
    template <class M = LevelManager>
    M& MakeLevelManager(float respawnDelay = 1.f) {
        engine::GameObject& object = engine.CreateObject("Level");
        object.SetActive(false);
        M& manager = object.AddComponent<M>();
        manager.PlayerPrefabs = {heroTemplate};
        manager.RespawnDelay = respawnDelay;
        manager.OutroFadeDuration = 0.5f;
        manager.LevelBounds = {{-10.f, -5.f, -1.f}, {60.f, 5.f, 1.f}};
        object.SetActive(true);
        return manager;
    }

    void Run(float seconds, float dt = 0.125f) {
        // Counts whole frames and rounds up: 0.875 s gives 7 frames of 0.125 s, and 0.3 s gives 3.
        // Steps of 0.125 add up without rounding error.
        for (float t = 0.f; t < seconds; t += dt) engine.Tick(dt);
    }

    // Throws if the manager has made no player.
    static Character& Hero(const LevelManager& manager) { return *manager.Players.at(0); }
    static Health& HeroHealth(const LevelManager& manager) { return *Hero(manager).GetComponent<Health>(); }

    engine::LogCapture log;
    EventLog events;
    testing_support::TempFolder folder;
    // Declared after the log, the events and the folder, so it is destroyed first, while the scene
    // files and both recorders still exist.
    engine::Engine engine;
    GameManager* gameManager = nullptr;
    CameraController* camera = nullptr;
    std::vector<CheckPoint*> checkpoints;
    engine::GameObject* heroTemplate = nullptr;
};

}  // namespace framework::testing
