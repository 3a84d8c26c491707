#pragma once

#include <functional>
#include <string>

#include "platform/engine/rendering/Image.h"

namespace engine {

class Component;
class Engine;
class SpriteDrawer;
class SpriteLibrary;
class UIImage;
class UIText;
struct UIElement;

// The renderer's user-interface pass: every Canvas's images and texts over the world, laid out
// on the target's size, each faded by the canvas groups above it, and an outline around the
// EventSystem's selection while its navigation events are on.
class UIPass {
public:
    // Reports a picture that cannot be drawn: the component, its type and why.
    using Reporter = std::function<void(const Component&, const char*, const std::string&)>;

    static void Draw(Engine& engine, Image& target, SpriteLibrary& library, SpriteDrawer& drawer, const Reporter& report);

private:
    static void DrawImage(Image& target, const UIElement& element, const UIImage& image, SpriteLibrary& library, SpriteDrawer& drawer,
                          const Reporter& report);
    static void DrawText(Image& target, const UIElement& element, const UIText& text, SpriteLibrary& library, SpriteDrawer& drawer,
                         const Reporter& report);
};

}  // namespace engine
