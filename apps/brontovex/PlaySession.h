#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Vector3.h"
#include "platform/engine/input/InputFrame.h"
#include "platform/engine/rendering/Image.h"
#include "platform/engine/rendering/Renderer.h"

namespace brontovex {

// One run of the game: the engine on a scene, stepped at 60 frames a second by given input, and
// drawn on demand. Drawing reads the game and never changes it.
class PlaySession {
public:
    static constexpr float kFrameTime = 1.f / 60.f;

    // Loads the scene file, or the first scene of the scene list; throws on a scene that fails.
    PlaySession(std::uint64_t seed, const std::optional<std::filesystem::path>& scene);

    void Step(const engine::InputFrame& input);
    const engine::Image& Render();
    // A hash of the whole game state that a replay must reproduce: every active object's path,
    // place, rotation and scale, the frame and the game time, bit for bit.
    std::uint64_t StateHash();
    // Where the active object named "Hero" is, when there is one.
    std::optional<engine::Vector3> HeroPosition();
    engine::Engine& engine() { return engine_; }
    std::uint64_t seed() const { return seed_; }
    // The file of the scene the session started in.
    const std::filesystem::path& startSceneFile() const { return startSceneFile_; }
    std::int64_t framesRun() const { return framesRun_; }

private:
    std::uint64_t seed_;
    engine::Engine engine_;
    std::filesystem::path startSceneFile_;
    engine::Renderer renderer_;
    engine::Image frame_{engine::Renderer::kWidth, engine::Renderer::kHeight};
    std::int64_t framesRun_ = 0;
};

}  // namespace brontovex
