/*
 * Paints the user interface onto the target image in a single walk: UITree hands over each element
 * with its screen rectangle and alpha, and the element's image, then its text, is drawn before the
 * walk moves on, so later elements cover earlier ones. Plain rectangles are blended here pixel by
 * pixel, while sprites and glyphs come from the SpriteLibrary and go through the SpriteDrawer. A
 * sprite or font that is not found goes to the reporter and the pass carries on with the next
 * picture. The selection outline waits until the walk is over, so no element can cover it.
 */
#include "platform/engine/ui/UIPass.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/rendering/BitmapFont.h"
#include "platform/engine/rendering/ColorBytes.h"
#include "platform/engine/rendering/SpriteDrawer.h"
#include "platform/engine/rendering/SpriteLibrary.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UIImage.h"
#include "platform/engine/ui/UIText.h"
#include "platform/engine/ui/UITree.h"

namespace engine {

namespace {

// Works on its own copy, so the component's colour stays as set: a colour alpha of 0.5 in an
// element of alpha 0.5 gives 0.25 for this draw.
Color Faded(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

// Blends `color` over the pixels of the rectangle that lie on the target.
void FillRect(Image& target, const UIRect& rect, const Color& color) {
    const Rgba packed = ToRgba(color);
    const int alpha = AlphaOf(packed);
    if (alpha == 0) return;
    // Each edge is rounded by itself instead of rounding the width, so rectangles that share an
    // edge leave no gap and no overlap: x 0.4 with width 10.4 covers columns 0 to 10, and a
    // neighbour starting at 10.8 begins at column 11. Clamping to the target keeps the row
    // accesses in bounds; a rectangle wholly outside ends up with left >= right or top >= bottom,
    // and the loops do nothing.
    const int left = std::max(0, static_cast<int>(std::lround(rect.x)));
    const int top = std::max(0, static_cast<int>(std::lround(rect.y)));
    const int right = std::min(target.width(), static_cast<int>(std::lround(rect.x + rect.width)));
    const int bottom = std::min(target.height(), static_cast<int>(std::lround(rect.y + rect.height)));
    for (int y = top; y < bottom; ++y) {
        Rgba* row = target.row(y);
        for (int x = left; x < right; ++x) {
            if (alpha == 255) {
                row[x] = packed | (0xffu << 24);
                continue;
            }
            // The blended pixel is written fully opaque; the loop fills in the three colour bytes
            // below the alpha byte.
            Rgba out = 0xffu << 24;
            for (int shift = 0; shift < 24; shift += 8) {
                const int src = static_cast<int>((packed >> shift) & 0xffu), dst = static_cast<int>((row[x] >> shift) & 0xffu);
                // Adding 127 before the division rounds to the nearest value: source 101 over 100
                // at alpha 128 is (12928 + 12700 + 127) / 255 = 101, where plain truncation would
                // give 100.
                out |= static_cast<Rgba>((src * alpha + dst * (255 - alpha) + 127) / 255) << shift;
            }
            row[x] = out;
        }
    }
}

// Draws four strips one pixel thick just outside the rectangle, leaving the element's own pixels
// alone. The top and bottom strips are two pixels longer and take the corners, while the sides
// span just the height, so a translucent colour is not blended twice at the corners.
void Outline(Image& target, const UIRect& r, const Color& color) {
    FillRect(target, {r.x - 1.f, r.y - 1.f, r.width + 2.f, 1.f}, color);
    FillRect(target, {r.x - 1.f, r.y + r.height, r.width + 2.f, 1.f}, color);
    FillRect(target, {r.x - 1.f, r.y, 1.f, r.height}, color);
    FillRect(target, {r.x + r.width, r.y, 1.f, r.height}, color);
}

// Returns at least one line, an empty one for empty text, so the caller's block height stays
// positive. A newline at the very end adds no line: "a\n" gives one line, "a\n\nb" gives three.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (lines.empty()) lines.emplace_back();
    return lines;
}

}  // namespace

void UIPass::Draw(Engine& engine, Image& target, SpriteLibrary& library, SpriteDrawer& drawer, const Reporter& report) {
    const EventSystem* events = EventSystem::Current();
    // Only a selection that submit would use is outlined.
    const Selectable* usable = events && events->sendNavigationEvents ? events->currentSelectable() : nullptr;
    const GameObject* selected = usable ? &usable->gameObject() : nullptr;
    UIRect selectedRect;
    bool selectedShown = false;
    const Vector2 screen{static_cast<float>(target.width()), static_cast<float>(target.height())};
    UITree::Walk(engine, screen, [&](const UIElement& element) {
        // The image comes before the text, so an object carrying both shows its label on top of
        // its picture.
        if (const UIImage* image = element.object->GetComponent<UIImage>(); image && image->enabled())
            DrawImage(target, element, *image, library, drawer, report);
        if (const UIText* text = element.object->GetComponent<UIText>(); text && text->enabled())
            DrawText(target, element, *text, library, drawer, report);
        // The rectangle is copied because the element lives only as long as this call. A selected
        // object that the walk does not reach, or that is faded to alpha 0, leaves selectedShown
        // false and gets no outline.
        if (element.object == selected && element.alpha > 0.f) selectedRect = element.rect, selectedShown = true;
    });
    // events cannot be null here: selectedShown needs a selected object, and that was taken from
    // events.
    if (selectedShown) Outline(target, selectedRect, events->highlightColor);
}

void UIPass::DrawImage(Image& target, const UIElement& element, const UIImage& image, SpriteLibrary& library, SpriteDrawer& drawer,
                       const Reporter& report) {
    const Color color = Faded(image.color, element.alpha);
    // An image without a sprite name is a plain rectangle of its colour, filling the whole
    // element.
    if (image.sprite.empty()) return FillRect(target, element.rect, color);
    std::string error;
    const SpriteFrame* frame = library.FindSprite(image.sprite, error);
    if (!frame) return report(image, "UIImage", error);
    // The sprite is enlarged by a whole factor, the largest that fits both ways, so its pixels
    // stay even. A 16x16 frame in a 40x50 rectangle fits 2.5 times and is drawn at 2, as 32x32.
    // The factor never drops below 1, so a frame larger than its rectangle keeps its own size and
    // sticks out evenly around the centre.
    const float fit =
        std::min(element.rect.width / static_cast<float>(frame->width()), element.rect.height / static_cast<float>(frame->height()));
    const float scale = std::max(1.f, std::floor(fit));
    const float width = static_cast<float>(frame->width()) * scale, height = static_cast<float>(frame->height()) * scale;
    const float left = std::floor(element.rect.x + (element.rect.width - width) / 2.f);
    const float top = std::floor(element.rect.y + (element.rect.height - height) / 2.f);
    // The drawer is given the pivot's position, not the top-left corner. pivotY counts from the
    // bottom while screen y grows downwards, hence 1 - pivotY: for a 32x32 picture with pivot
    // (0.5, 0.25) the point lies 16 right of and 24 below the corner.
    drawer.Draw(target, *frame, left + frame->pivotX() * width, top + (1.f - frame->pivotY()) * height,
                {scale, false, false, ToRgba(color)});
}

void UIPass::DrawText(Image& target, const UIElement& element, const UIText& text, SpriteLibrary& library, SpriteDrawer& drawer,
                      const Reporter& report) {
    std::string error;
    const BitmapFont* font = library.FindFont(text.font, error);
    if (!font) return report(text, "UIText", error);
    const int scale = std::clamp(text.scale, 1, 8);
    const std::vector<std::string> lines = Lines(text.text);
    // Two font pixels separate the lines, and blockHeight takes off the gap after the last one so
    // that the visible text is what gets centred. A font 7 high at scale 2 with three lines has a
    // lineHeight of 18 and a block of 3 * 18 - 4 = 50.
    const int lineHeight = (font->height() + 2) * scale;
    const int blockHeight = static_cast<int>(lines.size()) * lineHeight - 2 * scale;
    float y = std::floor(element.rect.y + (element.rect.height - static_cast<float>(blockHeight)) / 2.f);
    const SpriteDrawOptions options{static_cast<float>(scale), false, false, ToRgba(Faded(text.color, element.alpha))};
    for (const std::string& line : lines) {
        const float width = static_cast<float>(font->MeasureWidth(line) * scale);
        // Left alignment is the starting case; the other two move x using this line's own width,
        // so each line is aligned separately.
        float x = element.rect.x;
        if (text.alignment == TextAlignment::Center) x = std::floor(element.rect.x + (element.rect.width - width) / 2.f);
        else if (text.alignment == TextAlignment::Right) x = element.rect.x + element.rect.width - width;
        for (const char c : line) {
            const SpriteFrame* glyph = font->Glyph(c);
            // A character without a glyph is skipped and takes up no space.
            if (!glyph) continue;
            drawer.Draw(target, *glyph, x, y, options);
            // One font pixel is left between glyphs, scaled like the rest: a glyph 5 wide at scale
            // 2 advances x by 12.
            x += static_cast<float>((glyph->width() + 1) * scale);
        }
        y += static_cast<float>(lineHeight);
    }
}

}  // namespace engine
