#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/input/InputFrame.h"

namespace brontovex {

// A recorded run: the version that recorded it, the seed, the scene, and every frame's input.
// The file is JSON: {"format": "brontovex-replay", "version", "seed", "scene", "frames":
// [[held, moveX, moveY, navigateX, navigateY], ...]}, with pointerX, pointerY after the axes in
// a frame where the primary pointer is down.
struct Replay {
    static constexpr const char* kFormat = "brontovex-replay";

    std::string version;
    std::uint64_t seed = 1;
    // A scene file, or empty for the first scene of the scene list.
    std::string scene;
    std::vector<engine::InputFrame> frames;

    void Save(const std::filesystem::path& file) const;
    // Throws std::runtime_error naming the file and the fault; a replay of another version is
    // refused.
    static Replay Load(const std::filesystem::path& file);
    // Whether the file says it is a replay (so that `sim` tells replays from scenarios).
    static bool IsReplayFile(const std::filesystem::path& file);
};

}  // namespace brontovex
