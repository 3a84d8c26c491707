#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/input/InputFrame.h"
#include "platform/engine/input/RawInput.h"

namespace engine {

// Which key, gamepad button and gamepad axis drives which action or axis. A bindings file (JSON,
// in the data folder) replaces the sources it names and keeps the defaults for the others:
//
//   { "keyboard": { "J": ["jump"], "Left": ["moveX-", "navigateX-"] },
//     "gamepad": { "a": ["jump", "submit"], "lefty": ["-moveY"] } }
//
// A key or button drives actions or one end of an axis ("moveX-", "moveX+"); a gamepad axis
// drives axes, "-" in front turning it round. Axes from several sources add up, clamped to -1..1.
class InputBindings {
public:
    static InputBindings Defaults();
    // Throws InputBindingsError naming the file and the entry; nothing of the file is kept then.
    static InputBindings Load(const std::filesystem::path& file);

    InputFrame Evaluate(const RawInput& raw) const;

    // Gamepad axes nearer the centre than this count as centred.
    static constexpr float kDeadZone = 0.25f;

private:
    struct Target {
        bool isAxis = false;
        int index = 0;
        // For an axis: +1 or -1 (the end a key drives, or how a gamepad axis is turned).
        float sign = 1.f;
    };
    using Table = std::map<std::string, std::vector<Target>>;

    // Replaces the sources `data` names; throws InputBindingsError naming `where` and the entry.
    void Apply(const nlohmann::json& data, const std::string& where);

    Table keys_;
    Table buttons_;
    Table axes_;
};

}  // namespace engine
