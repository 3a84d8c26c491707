#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "PlaySession.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/InputBindings.h"
#include "platform/engine/input/RawInput.h"
#include "support/TempFolder.h"

namespace brontovex {

// A shipped scene (a file under assets/scenes) played as the game plays it, from a fresh data
// folder: each frame's devices through the default bindings into the game's input.
class PlayedScene {
public:
    explicit PlayedScene(const std::string& sceneFile) {
        engine::Application::SetPersistentDataPath(data_.path());
        engine::Input::Reset();
        session.emplace(1, std::filesystem::path(BRONTOVEX_TEST_DATA_DIR) / ".." / ".." / "assets" / "scenes" / sceneFile);
    }
    ~PlayedScene() {
        session.reset();
        engine::Input::Reset();
        engine::Application::ClearPersistentDataPathOverride();
    }
    PlayedScene(const PlayedScene&) = delete;
    PlayedScene& operator=(const PlayedScene&) = delete;

    void Play(int frames, const engine::RawInput& raw = {}) {
        for (int i = 0; i < frames; ++i) session->Step(bindings_.Evaluate(raw));
    }
    // A finger down for one frame, then lifted.
    void Tap(engine::Vector2 at) {
        Play(1, {{}, {}, {}, {at}});
        Play(1);
    }

    std::optional<PlaySession> session;

private:
    ::testing_support::TempFolder data_;
    const engine::InputBindings bindings_ = engine::InputBindings::Defaults();
};

}  // namespace brontovex
