#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/FrameworkTypes.h"
#include "platform/packages/aigraph/AIGraphTypes.h"
#include "support/TempFolder.h"

namespace aigraph {

// An engine with the framework's types and the pluggable brain, and a folder for graph and
// scene files.
class GraphFixture : public ::testing::Test {
protected:
    explicit GraphFixture(std::uint64_t seed = 1) : engine(engine::EngineOptions{seed}) {
        framework::RegisterFrameworkTypes(engine.registry());
        RegisterAIGraphTypes(engine.registry());
    }

    // A scene of one active object "Raptor" (id "raptor") with the given components (JSON array
    // items), graphs named relative to the scene file.
    engine::Scene& LoadRaptor(const std::string& components) {
        const auto file =
            folder.Write("scene.json", R"({ "scene": "Graphs", "objects": [ { "id": "raptor", "name": "Raptor", "components": [ )" +
                                           components + " ] } ] }");
        return engine.scenes().LoadSceneFile(file);
    }
    engine::GameObject& Raptor() { return *engine.scenes().activeScene().roots().front(); }

    engine::Engine engine;
    testing_support::TempFolder folder;
};

}  // namespace aigraph
