/*
 * Gives rendering tests a ready engine, renderer and frame, so a test places objects, calls Draw
 * and reads pixels. AddCamera and AddSprite create objects in the shared engine, and Draw renders
 * that engine's current state into the one frame. The frame is reused, so the reference Draw
 * returns shows the latest drawing and not a kept copy. A test that compares two drawings must
 * copy the first.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/core/Engine.h"
#include "platform/engine/rendering/Camera.h"
#include "platform/engine/rendering/Image.h"
#include "platform/engine/rendering/Renderer.h"
#include "platform/engine/rendering/SpriteRenderer.h"

namespace testing_support {

// An engine whose assets are the test pictures of tests/data/rendering, a renderer and a
// 480x270 framebuffer, with helpers to place a camera and sprites.
class RenderingFixture {
public:
    // Static, so the member initialisers below can call it while the fixture is still being built.
    static std::filesystem::path AssetsRoot() { return std::filesystem::path(BRONTOVEX_TEST_DATA_DIR) / "rendering"; }

    // The default size is half the view height in units: 270 pixels over 2 x 8.4375 units makes 16
    // pixels a unit.
    engine::Camera& AddCamera(float x = 0.f, float y = 0.f, float size = 8.4375f) {
        engine::GameObject& object = engine.CreateObject("Camera");
        object.transform().set_position({x, y, -10.f});
        engine::Camera& camera = object.AddComponent<engine::Camera>();
        camera.orthographicSize = size;
        return camera;
    }

    // The sprite's name also becomes the object's name.
    engine::SpriteRenderer& AddSprite(const std::string& sprite, float x, float y) {
        engine::GameObject& object = engine.CreateObject(sprite);
        object.transform().set_position({x, y, 0.f});
        engine::SpriteRenderer& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.sprite = sprite;
        return renderer;
    }

    const engine::Image& Draw() {
        renderer.Render(engine, frame);
        return frame;
    }

    engine::Engine engine{engine::EngineOptions{1, AssetsRoot()}};
    engine::Renderer renderer{AssetsRoot()};
    engine::Image frame{engine::Renderer::kWidth, engine::Renderer::kHeight};
};

}  // namespace testing_support
