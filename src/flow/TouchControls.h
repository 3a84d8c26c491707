#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/core/Component.h"
#include "platform/engine/input/InputBindings.h"
#include "platform/engine/scene/EnumNames.h"

namespace brontovex {

// One on-screen control's picture, on the object of its UIImage: Sprite, or PressedSprite while
// what the control drives is held in this frame's input. Target names it as the bindings do: an
// action ("jump", "run", "pause") or an axis end ("moveX-", "moveX+"). The control's place on
// the screen is the bindings' rectangle of the same control; the scene lays the picture over it.
class TouchControlImage : public engine::Behaviour {
public:
    // Editor fields.
    std::string Target;
    std::string Sprite;
    std::string PressedSprite;

    // Checks Target; an unknown one is logged and the picture stays unpressed.
    void Awake() override;
    void Update() override;

    bool Pressed() const;

    static void Reflect(auto& t) {
        t.Field("Target", &TouchControlImage::Target);
        t.Field("Sprite", &TouchControlImage::Sprite);
        t.Field("PressedSprite", &TouchControlImage::PressedSprite);
        t.Value("Pressed", [](const TouchControlImage& i) { return i.Pressed(); });
    }

private:
    std::optional<engine::InputBindings::Target> driven_;
};

// When the on-screen controls show. Auto: from the first frame a finger touches the screen until
// a frame of keyboard or gamepad input without any touch. On and Off force them.
enum class TouchControlsMode { Auto = 0, On = 1, Off = 2 };

// Shows and hides the level's on-screen controls through the input manager, as Mode says; the
// player's setting (the command line's --touch-controls) overrides the scene's Mode.
class TouchControlsSwitch : public engine::Behaviour {
public:
    // Editor fields.
    TouchControlsMode Mode = TouchControlsMode::Auto;

    // Before the first frame: the controls as the mode starts them (Auto: hidden).
    void Start() override;
    void Update() override;

    // The player's setting for every level of the run; nullopt leaves each scene's Mode.
    static void SetPlayerMode(std::optional<TouchControlsMode> mode) { playerMode_ = mode; }
    TouchControlsMode EffectiveMode() const { return playerMode_.value_or(Mode); }

    static void Reflect(auto& t) {
        t.Field("Mode", &TouchControlsSwitch::Mode);
        t.Value("Shown", [](const TouchControlsSwitch& s) { return s.shown_; });
    }

private:
    void Show(bool shown);

    bool shown_ = false;
    static inline std::optional<TouchControlsMode> playerMode_;
};

}  // namespace brontovex

template <>
struct engine::EnumNames<brontovex::TouchControlsMode> {
    using T = brontovex::TouchControlsMode;
    static constexpr std::pair<T, std::string_view> entries[] = {{T::Auto, "Auto"}, {T::On, "On"}, {T::Off, "Off"}};
};
