/*
 * Turns the drawing components of the active objects into one frame. Render puts the target's size
 * in view_, has Gather choose the camera and fill the sorted lists world_ and texts_, then draws
 * layer upon layer into the target. Gather works from a cached list of candidates, but reads
 * enabled flags, positions and sorting fields afresh each frame. The Draw methods get their
 * pictures from an atlas or library_, place them and pass them to drawer_; what cannot be found
 * goes to Report, which logs each distinct message once.
 */
#include "platform/engine/rendering/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/debug/DebugDraw.h"
#include "platform/engine/debug/DebugShapePainter.h"
#include "platform/engine/rendering/Camera.h"
#include "platform/engine/rendering/ColorBytes.h"
#include "platform/engine/rendering/ParallaxLayer.h"
#include "platform/engine/rendering/ScreenText.h"
#include "platform/engine/rendering/SpriteRenderer.h"
#include "platform/engine/rendering/TileLayer.h"
#include "platform/engine/ui/UIPass.h"

namespace engine {

namespace {

// Depth plays no part in drawing: what lies in front is settled by sorting layer, order and
// sequence.
Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

}  // namespace

void Renderer::Render(Engine& engine, Image& target) {
    // The size must be set before Gather, which divides view_.targetHeight to get the pixels per
    // unit.
    view_.targetWidth = target.width();
    view_.targetHeight = target.height();
    Gather(engine);
    target.Fill(hasCamera_ ? background_ : PackRgba(0, 0, 0));
    // Without a camera view_ may still hold the centre and scale of an earlier frame, so the
    // world, which is placed by it, is left out.
    if (hasCamera_) {
        for (const Drawable& d : world_) {
            switch (d.kind) {
                case Kind::Sprite:
                    DrawSprite(target, *static_cast<const SpriteRenderer*>(d.component));
                    break;
                case Kind::Tiles:
                    DrawTiles(target, *static_cast<const TileLayer*>(d.component));
                    break;
                case Kind::Parallax:
                    DrawParallax(target, *static_cast<const ParallaxLayer*>(d.component));
                    break;
                // Gather keeps these kinds out of world_: texts go to texts_ and the camera into
                // view_.
                case Kind::Text:
                case Kind::View:
                    break;
            }
        }
    }
    UIPass::Draw(engine, target, library_, drawer_,
                 [this](const Component& c, const char* type, const std::string& error) { Report(c, type, error); });
    for (const ScreenText* text : texts_) DrawText(target, *text);
    // The shapes are painted through view_, so they need a camera, unlike the screen texts above.
    if (DebugDraw::Enabled() && hasCamera_) {
        std::string error;
        DebugShapePainter::Paint(target, view_, DebugDraw::Shapes(), library_.FindFont(kDebugFont, error));
    }
}

void Renderer::FindCandidates(Engine& engine) {
    // The generation is not kept per engine, so the engine is compared as well. While both match,
    // the stored component pointers are used again without a walk.
    if (candidatesOf_ == &engine && candidatesFoundAt_ == GameObject::treeGeneration()) return;
    candidates_.clear();
    engine.ForEachActiveObject([&](GameObject& object) {
        if (const Camera* camera = object.GetComponent<Camera>()) candidates_.push_back({Kind::View, camera});
        // The order of these lines breaks ties within one object: at equal layer and order its
        // sprite lies under its tiles, and those under its parallax picture.
        if (const SpriteRenderer* r = object.GetComponent<SpriteRenderer>()) candidates_.push_back({Kind::Sprite, r});
        if (const TileLayer* t = object.GetComponent<TileLayer>()) candidates_.push_back({Kind::Tiles, t});
        if (const ParallaxLayer* p = object.GetComponent<ParallaxLayer>()) candidates_.push_back({Kind::Parallax, p});
        if (const ScreenText* s = object.GetComponent<ScreenText>()) candidates_.push_back({Kind::Text, s});
        return true;
    });
    candidatesFoundAt_ = GameObject::treeGeneration();
    candidatesOf_ = &engine;
}

void Renderer::Gather(Engine& engine) {
    world_.clear();
    texts_.clear();
    hasCamera_ = false;
    FindCandidates(engine);
    // Numbers the drawables in walk order. As no two share a number, the comparison below leaves
    // no ties, and std::sort, which is not stable, still gives a fixed order.
    std::uint32_t sequence = 0;
    for (const Candidate& candidate : candidates_) {
        const Component& component = *candidate.component;
        // Asleep, it is more than a screen out of view.
        if (component.gameObject().asleep()) continue;
        switch (candidate.kind) {
            case Kind::View:
                // The first enabled camera in walk order wins; hasCamera_ then shuts out the later
                // ones.
                if (const auto* camera = static_cast<const Camera*>(&component); !hasCamera_ && camera->enabled()) {
                    hasCamera_ = true;
                    background_ = ToRgba(camera->backgroundColor);
                    view_.center = Flat(camera->transform().position());
                    const float size = camera->orthographicSize;
                    // orthographicSize is half the view's height in world units: a target 270
                    // pixels high and a size of 5 give 270 / 10 = 27 pixels per unit. A zero,
                    // negative or non-finite size gives 0 instead of a meaningless division.
                    view_.pixelsPerUnit = std::isfinite(size) && size > 0.f ? static_cast<float>(view_.targetHeight) / (2.f * size) : 0.f;
                }
                break;
            case Kind::Sprite:
                if (const auto* r = static_cast<const SpriteRenderer*>(&component); r->enabled())
                    world_.push_back({static_cast<int>(r->sortingLayer), r->sortingOrder, sequence++, Kind::Sprite, r});
                break;
            case Kind::Tiles:
                if (const auto* t = static_cast<const TileLayer*>(&component); t->enabled())
                    world_.push_back({static_cast<int>(t->sortingLayer), t->sortingOrder, sequence++, Kind::Tiles, t});
                break;
            case Kind::Parallax:
                if (const auto* p = static_cast<const ParallaxLayer*>(&component); p->enabled())
                    world_.push_back({static_cast<int>(p->sortingLayer), p->sortingOrder, sequence++, Kind::Parallax, p});
                break;
            case Kind::Text:
                if (const auto* text = static_cast<const ScreenText*>(&component); text->enabled()) texts_.push_back(text);
                break;
        }
    }
    std::sort(world_.begin(), world_.end(), [](const Drawable& a, const Drawable& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    // Texts carry no sequence number, so the sort must be stable for equal orders to keep their
    // walk order.
    std::stable_sort(texts_.begin(), texts_.end(),
                     [](const ScreenText* a, const ScreenText* b) { return a->sortingOrder < b->sortingOrder; });
}

void Renderer::DrawSprite(Image& target, const SpriteRenderer& renderer) {
    std::string error;
    const SpriteFrame* frame = renderer.ResolveSprite(library_, error);
    // Null without a message means there is nothing to draw, and passes without a log line.
    if (!frame) {
        if (!error.empty()) Report(renderer, "SpriteRenderer", error);
        return;
    }
    const Vector2 at = view_.WorldToScreen(Flat(renderer.transform().position()));
    // Whatever its pivot, the picture lies within its longer side of that point.
    const float reach = static_cast<float>(std::max(frame->width(), frame->height())) * ScaleFor(frame->pixelsPerUnit());
    // Skips only what lies wholly beyond an edge. A picture of 32 by 16 pixels at scale 2 has a
    // reach of 64: at x = -70 it is skipped, at x = -60 it is still drawn.
    if (at.x + reach < 0.f || at.y + reach < 0.f || at.x - reach > static_cast<float>(target.width()) ||
        at.y - reach > static_cast<float>(target.height()))
        return;
    // A negative scale mirrors the object (a character turning round), and its picture with it.
    const Vector3 scale = renderer.transform().lossyScale();
    // The != lets two mirrorings cancel: flipX with a scale.x of -1 draws the picture unflipped.
    // Only the sign of the object's scale is used here, not its size.
    drawer_.Draw(
        target, *frame, at.x, at.y,
        {ScaleFor(frame->pixelsPerUnit()), renderer.flipX != (scale.x < 0.f), renderer.flipY != (scale.y < 0.f), ToRgba(renderer.color)});
}

void Renderer::DrawTiles(Image& target, const TileLayer& layer) {
    std::string error;
    // A tileset held by the layer itself goes before the one it names, which is then not looked
    // up.
    const SpriteAtlas* atlas = layer.mapTileset ? layer.mapTileset.get() : library_.FindAtlas(layer.tileset, error);
    if (!atlas) return Report(layer, "TileLayer", error);
    // This check must precede the use of Cell(0) below, as the one on columns must precede the
    // division by columns.
    if (atlas->cellCount() == 0) return Report(layer, "TileLayer", layer.tileset + " has no grid");
    if (layer.columns < 1) return Report(layer, "TileLayer", "columns is " + std::to_string(layer.columns) + ", at least 1");
    const SpriteFrame& first = *atlas->Cell(0);
    const float scale = ScaleFor(atlas->pixelsPerUnit());
    const float tileWidth = static_cast<float>(first.width()) * scale, tileHeight = static_cast<float>(first.height()) * scale;
    // Written with ! so that NaN is caught too. A scale of 0, from an unusable camera size, also
    // ends here, before the divisions by the tile size.
    if (!(tileWidth > 0.f) || !(tileHeight > 0.f)) return;
    const Vector2 origin = view_.WorldToScreen(Flat(layer.transform().position()));
    // Rounded up so that a short last row counts: 10 tiles in 4 columns give 13 / 4 = 3 rows.
    const int rows =
        static_cast<int>((layer.tiles.size() + static_cast<std::size_t>(layer.columns) - 1) / static_cast<std::size_t>(layer.columns));
    // Only the tiles that can reach the screen.
    const int firstColumn = std::clamp(static_cast<int>(std::floor(-origin.x / tileWidth)), 0, layer.columns);
    // The last column and row are exclusive. With origin.x = -50, tiles 27 wide and a target 480
    // wide, columns run from floor(1.85) = 1 up to, but not including, ceil(19.6) = 20.
    const int lastColumn =
        std::clamp(static_cast<int>(std::ceil((static_cast<float>(target.width()) - origin.x) / tileWidth)), 0, layer.columns);
    const int firstRow = std::clamp(static_cast<int>(std::floor(-origin.y / tileHeight)), 0, rows);
    const int lastRow = std::clamp(static_cast<int>(std::ceil((static_cast<float>(target.height()) - origin.y) / tileHeight)), 0, rows);
    const SpriteDrawOptions options{scale, false, false, ToRgba(layer.color)};
    for (int row = firstRow; row < lastRow; ++row) {
        for (int column = firstColumn; column < lastColumn; ++column) {
            const std::size_t index =
                static_cast<std::size_t>(row) * static_cast<std::size_t>(layer.columns) + static_cast<std::size_t>(column);
            // A short last row leaves indices past the end, and a negative tile is an empty place.
            if (index >= layer.tiles.size() || layer.tiles[index] < 0) continue;
            const SpriteFrame* cell = atlas->Cell(layer.tiles[index]);
            if (!cell) {
                // The message holds the tile number, so each wrong number in a layer gets its own
                // log line, once; the other tiles are still drawn.
                Report(layer, "TileLayer",
                       "tile " + std::to_string(layer.tiles[index]) + " is not a cell of " + layer.tileset + " (0.." +
                           std::to_string(atlas->cellCount() - 1) + ")");
                continue;
            }
            const float left = origin.x + static_cast<float>(column) * tileWidth, top = origin.y + static_cast<float>(row) * tileHeight;
            // The drawer takes the screen point of the pivot, not the corner. pivotY counts up
            // from the bottom while screen y grows downwards: for a tile 27 high, a pivotY of 0.25
            // lies 20.25 below the top.
            drawer_.Draw(target, *cell, left + cell->pivotX() * tileWidth, top + (1.f - cell->pivotY()) * tileHeight, options);
        }
    }
}

void Renderer::DrawParallax(Image& target, const ParallaxLayer& layer) {
    std::string error;
    const SpriteFrame* frame = library_.FindSprite(layer.sprite, error);
    if (!frame) return Report(layer, "ParallaxLayer", error);
    const float scale = ScaleFor(frame->pixelsPerUnit());
    const Vector2 anchor = Flat(layer.transform().position());
    // The share of the camera's movement that the layer goes along with. At scrollFactor 1 it
    // stands still in the world, at 0 it stays fixed on the screen; at 0.25, with the camera moved
    // 40 units, the layer moves 30 and so slips back 10 on the screen.
    const float follow = 1.f - layer.scrollFactor;
    const Vector2 at = view_.WorldToScreen({anchor.x + view_.center.x * follow, anchor.y + view_.center.y * follow});
    const SpriteDrawOptions options{scale, false, false, ToRgba(layer.color)};
    const float width = static_cast<float>(frame->width()) * scale;
    // Copies need a width of at least a pixel: with a width of 0 the loop below would never
    // advance. Such a picture is drawn once instead.
    if (!layer.repeatX || !(width >= 1.f) || !std::isfinite(at.x)) {
        drawer_.Draw(target, *frame, at.x, at.y, options);
        return;
    }
    // The copy that covers the left edge, then copies to the right until the screen is full.
    float x = at.x - std::floor((at.x - frame->pivotX() * width) / width) * width - width;
    // The first left edge lies from -width up to just below 0. With a width of 100, a pivotX of
    // 0.5 and at.x = 230, the left edge 180 gives x = 230 - 100 - 100 = 30, so copies start at
    // -20, 80, 180 and so on.
    for (; x - frame->pivotX() * width < static_cast<float>(target.width()); x += width) drawer_.Draw(target, *frame, x, at.y, options);
}

void Renderer::DrawText(Image& target, const ScreenText& text) {
    std::string error;
    const BitmapFont* font = library_.FindFont(text.font, error);
    if (!font) return Report(text, "ScreenText", error);
    const int scale = std::clamp(text.scale, 1, 8);
    const float width = static_cast<float>(font->MeasureWidth(text.text) * scale);
    float x = text.pixelPosition.x;
    // Rounded down so that an odd width does not shift the text by half a pixel: 35 moves it left
    // by 17.
    if (text.alignment == TextAlignment::Center) x -= std::floor(width / 2.f);
    else if (text.alignment == TextAlignment::Right) x -= width;
    const SpriteDrawOptions options{static_cast<float>(scale), false, false, ToRgba(text.color)};
    for (const char c : text.text) {
        const SpriteFrame* glyph = font->Glyph(c);
        // A character without a glyph is left out and takes no room.
        if (!glyph) continue;
        drawer_.Draw(target, *glyph, x, text.pixelPosition.y, options);
        // One font pixel of space follows each glyph, scaled with it: 5 wide at scale 2 advances
        // by 12.
        x += static_cast<float>((glyph->width() + 1) * scale);
    }
}

// Drawing repeats a fault every frame, so the whole line is remembered in reported_ for as long as
// the renderer lives. The object's path is part of it, so the same fault on an object with another
// path is logged as well.
void Renderer::Report(const Component& component, const char* type, const std::string& error) {
    const std::string line = std::string(type) + " on '" + component.gameObject().Path() + "': " + error;
    if (reported_.insert(line).second) Log::Error(line);
}

}  // namespace engine
