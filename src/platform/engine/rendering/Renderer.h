#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/rendering/CameraView.h"
#include "platform/engine/rendering/Image.h"
#include "platform/engine/rendering/SpriteDrawer.h"
#include "platform/engine/rendering/SpriteLibrary.h"

namespace engine {

class Component;
class Engine;
class ParallaxLayer;
class ScreenText;
class SpriteRenderer;
class TileLayer;

// Draws the loaded scenes into a framebuffer as the first enabled Camera sees them: the camera's
// background, then the world's sprite renderers, tile layers and parallax layers by sorting
// layer and order (ties in creation order), then the user interface (UIPass), then the screen texts, then the debug shapes when
// debug drawing is on. Without a camera only the screen texts and debug shapes show, on black.
// A picture that cannot be drawn (a missing sprite, a broken atlas) is logged once, as an error
// naming the object, and left out; drawing never changes the game.
class Renderer {
public:
    // The game's logical resolution.
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 270;
    // The font of debug labels and tool messages, under the assets root.
    static constexpr const char* kDebugFont = "fonts/bronto5x7.font";

    explicit Renderer(std::filesystem::path assetsRoot) : library_(std::move(assetsRoot)) {}

    void Render(Engine& engine, Image& target);

    SpriteLibrary& library() { return library_; }
    // The view of the last frame drawn.
    const CameraView& view() const { return view_; }

private:
    enum class Kind : std::uint8_t { Sprite, Tiles, Parallax, Text, View };
    // What an active object carries that drawing reads, in the order a walk of the objects meets it.
    struct Candidate {
        Kind kind;
        const Component* component;
    };
    struct Drawable {
        int layer;
        int order;
        std::uint32_t sequence;
        Kind kind;
        const Component* component;
    };

    void Gather(Engine& engine);
    // The candidates, walked for again only once the objects have changed (an object or component
    // added or removed, an object switched on or off).
    void FindCandidates(Engine& engine);
    void DrawSprite(Image& target, const SpriteRenderer& renderer);
    void DrawTiles(Image& target, const TileLayer& layer);
    void DrawParallax(Image& target, const ParallaxLayer& layer);
    void DrawText(Image& target, const ScreenText& text);
    float ScaleFor(float pixelsPerUnit) const { return view_.pixelsPerUnit / pixelsPerUnit; }
    // Logs a drawing fault of a component once.
    void Report(const Component& component, const char* type, const std::string& error);

    SpriteLibrary library_;
    SpriteDrawer drawer_;
    CameraView view_;
    bool hasCamera_ = false;
    Rgba background_ = PackRgba(0, 0, 0);
    std::vector<Candidate> candidates_;
    std::uint64_t candidatesFoundAt_ = ~std::uint64_t{0};
    const Engine* candidatesOf_ = nullptr;
    std::vector<Drawable> world_;
    std::vector<const ScreenText*> texts_;
    std::set<std::string> reported_;
};

}  // namespace engine
