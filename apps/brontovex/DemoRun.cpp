/*
 * Loads a scene without a window, steps it for a number of frames and prints where its rigid
 * bodies ended up. The data path, the component types and the advertising options are all set
 * before the scene is loaded. A scene that fails to load ends the run with status 2.
 */
#include "DemoRun.h"

#include <iostream>

#include "game/GameTypes.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/scene/SceneManager.h"

namespace brontovex {

namespace {

// Counts the object itself and everything below it, so a root with two childless children gives 3.
std::size_t CountObjects(const engine::GameObject& object) {
    std::size_t count = 1;
    for (const auto& child : object.children()) count += CountObjects(*child);
    return count;
}

}  // namespace

int RunDemo(const CommandLine& options, std::ostream& out, std::ostream& err) {
    if (options.dataDir) engine::Application::SetPersistentDataPath(*options.dataDir);
    engine::Engine engine;
    RegisterAllTypes(engine.registry());
    options.ads.Apply();
    try {
        if (options.scene) engine.scenes().LoadSceneFile(*options.scene);
        else engine.scenes().LoadSceneNow("Demo");
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return 2;
    }
    std::size_t objects = 0;
    for (const auto& root : engine.scenes().activeScene().roots()) objects += CountObjects(*root);
    out << "scene \"" << engine.scenes().activeScene().name() << "\" loaded headless: " << objects << " objects\n";

    constexpr float kFrame = 1.f / 60.f;
    // Every tick advances by the same step whatever the real time taken, so 300 frames make about
    // five seconds. A quit request ends the loop early.
    for (long frame = 0; frame < options.frames && !engine::Application::quitRequested(); ++frame) engine.Tick(kFrame);

    out << "ran " << options.frames << " frames (" << engine::Time::time() << " s of game time)\n";
    for (engine::Rigidbody2D* body : engine.FindObjectsOfType<engine::Rigidbody2D>()) {
        const engine::Vector3 p = body->transform().position();
        out << "  " << body->gameObject().Path() << " at (" << p.x << ", " << p.y << ")\n";
    }
    return 0;
}

}  // namespace brontovex
