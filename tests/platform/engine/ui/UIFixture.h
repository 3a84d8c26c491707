/*
 * Sets up an engine with a canvas, an event system and a counter object for the UI tests, so a
 * test only has to place widgets and look at the outcome. Elements are built from anchors and
 * pixel offsets, and buttons are elements with an image, a caption and a press call wired to the
 * shared counter. That call names its component and method as text, which the type registration in
 * the constructor and Reflect make known to the engine.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UIImage.h"
#include "platform/engine/ui/UIText.h"
#include "platform/framework/ui/TouchButton.h"

namespace testing_support {

// Counts the calls a widget makes and keeps the values passed.
class CallCounter : public engine::Behaviour {
public:
    int hits = 0;
    std::vector<float> values;
    void Hit() { ++hits; }
    void Take(float v) { values.push_back(v); }
    // The names given here are the strings a widget's call list uses, such as "Hit" in AddButton;
    // renaming one means changing the other.
    static void Reflect(auto& t) {
        t.Method("Hit", &CallCounter::Hit);
        t.Method("Take", &CallCounter::Take);
    }
};

// A canvas with an EventSystem, and helpers that place elements and buttons on it.
class UIFixture {
public:
    // Runs after the member initializers below, so the engine and the event system already exist
    // here.
    UIFixture() {
        engine.registry().Add<CallCounter>("CallCounter");
        events.sendNavigationEvents = true;
    }

    engine::GameObject& AddElement(const std::string& name, engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 offsetMin,
                                   engine::Vector2 offsetMax, engine::GameObject* parent = nullptr) {
        // Without a parent the element goes directly on the canvas.
        engine::GameObject& object = engine.CreateObject(name, parent ? parent : &canvas);
        engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
        rect.anchorMin = anchorMin;
        rect.anchorMax = anchorMax;
        rect.offsetMin = offsetMin;
        rect.offsetMax = offsetMax;
        return object;
    }

    // A 60x16 button centred at (x, y) pixels from the screen's centre, with a caption, that
    // counts its presses on `counter`.
    framework::TouchButton& AddButton(const std::string& name, float x, float y, engine::GameObject* parent = nullptr) {
        // Both anchors sit at the parent's centre, so the size comes from the offsets alone: x =
        // 0, y = 20 gives corners (-30, 12) and (30, 28). With a parent given, x and y count from
        // that parent's centre.
        engine::GameObject& object = AddElement(name, {0.5f, 0.5f}, {0.5f, 0.5f}, {x - 30.f, y - 8.f}, {x + 30.f, y + 8.f}, parent);
        engine::UIImage& image = object.AddComponent<engine::UIImage>();
        framework::TouchButton& button = object.AddComponent<framework::TouchButton>();
        image.color = button.IdleColor = {0.25f, 0.45f, 0.3f, 1.f};
        button.ButtonPressed.calls.push_back({counterObject, "CallCounter", "Hit", nlohmann::json::array()});
        // The caption is a child stretched over the whole button, so it follows the button's
        // rectangle.
        engine::GameObject& caption = AddElement(name + "Caption", {0.f, 0.f}, {1.f, 1.f}, {}, {}, &object);
        caption.AddComponent<engine::UIText>().text = name;
        return button;
    }

    std::string Selected() const {
        const engine::GameObject* s = events.currentSelectedGameObject();
        return s ? s->name() : "(none)";
    }

    // The engine must stay the first member: the references below are initialized from it in order
    // of declaration, and it is destroyed after them.
    engine::Engine engine{engine::EngineOptions{1, std::filesystem::path(BRONTOVEX_TEST_DATA_DIR) / "rendering"}};
    engine::GameObject& counterObject = engine.CreateObject("Counter");
    CallCounter& counter = counterObject.AddComponent<CallCounter>();
    engine::GameObject& canvas = [this]() -> engine::GameObject& {
        engine::GameObject& o = engine.CreateObject("Canvas");
        o.AddComponent<engine::Canvas>();
        return o;
    }();
    engine::EventSystem& events = engine.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
};

}  // namespace testing_support
