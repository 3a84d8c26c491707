#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/input/InputFrame.h"
#include "platform/engine/input/OnScreenControl.h"
#include "platform/engine/input/RawInput.h"

namespace engine {

// Which key, gamepad button, gamepad axis and on-screen control drives which action or axis. A
// bindings file (JSON, in the data folder) replaces the sources it names and keeps the defaults for
// the others:
//
//   { "keyboard": { "J": ["jump"], "Left": ["moveX-", "navigateX-"] },
//     "gamepad": { "a": ["jump", "submit"], "lefty": ["-moveY"] },
//     "touch": { "jump": { "rect": [400, 190, 72, 72], "targets": ["jump"] } } }
//
// A key, button or on-screen control drives actions or one end of an axis ("moveX-", "moveX+"); a
// gamepad axis drives axes, "-" in front turning it round. Axes from several sources add up,
// clamped to -1..1. An on-screen control ("rect": left, top, width, height in framebuffer pixels)
// is pressed while any pointer is inside it; several fingers on it count once.
class InputBindings {
public:
    static InputBindings Defaults();
    // Throws InputBindingsError naming the file and the entry; nothing of the file is kept then.
    static InputBindings Load(const std::filesystem::path& file);

    InputFrame Evaluate(const RawInput& raw) const;
    // The on-screen controls, in the order of their names.
    std::vector<OnScreenControl> onScreenControls() const;

    // A key name the window system gives ("Left", "A", "Left Shift") that bindings may name.
    static bool IsKnownKey(const std::string& name);

    // Gamepad axes nearer the centre than this count as centred.
    static constexpr float kDeadZone = 0.25f;

    // What a source drives: an action, or an axis towards one end.
    struct Target {
        bool isAxis = false;
        int index = 0;
        // For an axis: +1 or -1 (the end a key drives, or how a gamepad axis is turned).
        float sign = 1.f;

        // Whether `frame` holds the action, or pushes the axis towards this end.
        [[nodiscard]] bool HeldIn(const InputFrame& frame) const;
    };
    // An action or an axis end ("jump", "moveX-"); nothing when `name` is neither.
    static std::optional<Target> DigitalTarget(const std::string& name);

private:
    using Table = std::map<std::string, std::vector<Target>>;
    struct Control {
        OnScreenControl area;
        std::vector<Target> targets;
    };

    // Replaces the sources `data` names; throws InputBindingsError naming `where` and the entry.
    void Apply(const nlohmann::json& data, const std::string& where);
    // Replaces the on-screen controls `controls` names; throws like Apply.
    void ApplyControls(const nlohmann::json& controls, const std::string& where);
    Table keys_;
    Table buttons_;
    Table axes_;
    std::map<std::string, Control> controls_;
};

}  // namespace engine
