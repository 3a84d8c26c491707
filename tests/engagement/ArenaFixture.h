#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/scene/FieldCodec.h"
#include "platform/framework/level/Bounds.h"
#include "support/TempFolder.h"

namespace framework {
class LevelManager;
class OneWayLevelManager;
}  // namespace framework

namespace brontovex {

// A level for arena tests: a level manager (with its one-way manager) and whatever objects a
// test adds, loaded from scene data. Templates beside the scene: "Raptor.json" and "Ptero.json"
// (pooled enemies with 1 health point) and "Rock.json" (a pooled object without PoolableObject).
class ArenaFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    ArenaFixture();

    // `objects`: the scene's further objects, as JSON array items; the fields of the one-way
    // manager and of the level manager as JSON objects (by default the level spans x -100..200,
    // y -10..10, z -1..1).
    engine::Scene& Load(const std::string& objects, const std::string& oneWayFields = "{}",
                        const std::string& levelManagerFields = R"({ "LevelBounds": { "min": [-100, -10, -1], "max": [200, 10, 1] } })");

    // By id in the scene file, else by path of names.
    engine::GameObject& Object(const std::string& name);
    template <class T>
    T& Get(const std::string& name) {
        T* found = Object(name).GetComponent<T>();
        if (!found) throw std::runtime_error("'" + name + "' has no such component");
        return *found;
    }
    framework::LevelManager& Level();
    framework::OneWayLevelManager& OneWay();
    const framework::Bounds& LevelBounds();

    // An editor field or read-only value of a component, as the level editor and scenarios see it.
    engine::Json Read(const engine::Component& component, const std::string& field);
    // The active copies of a simple pool's template, wherever they are in the pool.
    std::vector<engine::GameObject*> ActiveCopies(const std::string& templateName);

    void Frames(int count, float dt = kFrame);

    engine::Engine engine;
    testing_support::TempFolder folder;
};

}  // namespace brontovex
