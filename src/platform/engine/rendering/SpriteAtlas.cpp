/*
 * Builds sprite atlases in two ways: from a JSON description naming a picture with its sprites or
 * grid, and from the layout numbers of a tileset. Both load the picture first, check rectangles or
 * cells against its size, and only then cut frames. A SpriteFrame reads its pixels through a
 * pointer to an Image, so the atlas is built on the heap, where its picture keeps one address, and
 * the picture must not be replaced afterwards. A fault throws and drops the half-built atlas, so
 * callers get a complete one or none.
 */
#include "platform/engine/rendering/SpriteAtlas.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/JsonFile.h"
#include "platform/engine/rendering/PixelArt.h"
#include "platform/engine/rendering/RenderingError.h"
#include "platform/engine/scene/PathText.h"
#include "platform/engine/scene/SceneDataError.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Carries the file name into the helpers, so a fault deep inside an entry still names its file.
// Fail never returns, and callers rely on that to use a value right after its check.
struct Where {
    std::string file;
    [[noreturn]] void Fail(const std::string& entry, const std::string& message) const {
        throw RenderingError(file + ": " + entry + ": " + message);
    }
};

int ReadSide(const Json& value, const Where& where, const std::string& entry) {
    if (!value.is_number_integer()) where.Fail(entry, "expected a whole number of pixels");
    return value.get<int>();
}

// Used for pivots only, hence the 0..1 range, both ends included. The outputs are written before
// the range check, so after a throw they may hold rejected values.
void ReadPair(const Json& value, const Where& where, const std::string& entry, float& a, float& b) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) where.Fail(entry, "expected [x, y]");
    a = value[0].get<float>();
    b = value[1].get<float>();
    if (!std::isfinite(a) || !std::isfinite(b) || a < 0.f || a > 1.f || b < 0.f || b > 1.f) where.Fail(entry, "a pivot lies in 0..1");
}

// Rejecting unknown keys makes a misspelt "pivto" an error instead of silently leaving the default
// pivot in place.
void CheckKeys(const Json& object, std::initializer_list<const char*> known, const Where& where, const std::string& entry) {
    for (const auto& [key, value] : object.items()) {
        bool found = false;
        for (const char* k : known) found = found || key == k;
        if (!found) where.Fail(entry, "unknown key '" + key + "'");
    }
}

}  // namespace

std::unique_ptr<SpriteAtlas> SpriteAtlas::Load(const std::filesystem::path& file) {
    const Where where{file.string()};
    Json data;
    try {
        data = JsonFile::Read(file);
    } catch (const JsonFileError& e) {
        throw RenderingError(e.what());
    }
    if (!data.is_object()) throw RenderingError(where.file + ": not a JSON object");
    CheckKeys(data, {"image", "pixelsPerUnit", "sprites", "grid"}, where, "atlas");
    if (!data.contains("image") || !data["image"].is_string()) where.Fail("image", "expected the picture's file name");

    // std::make_unique cannot reach the private constructor, so the atlas is made with new.
    std::unique_ptr<SpriteAtlas> atlas(new SpriteAtlas);
    std::filesystem::path picture;
    try {
        // An atlas names a picture in its own folder or below it.
        picture = ResolveInsideFolder(file.parent_path(), file.parent_path(), data["image"].get<std::string>());
    } catch (const FieldError& e) {
        where.Fail("image", e.what());
    }
    atlas->image_ = LoadPicture(picture);
    // Read before the sprites and the grid, because each frame is given this value as it is made.
    if (data.contains("pixelsPerUnit")) {
        const Json& ppu = data["pixelsPerUnit"];
        if (!ppu.is_number() || !(ppu.get<float>() >= 1.f && ppu.get<float>() <= 1024.f))
            where.Fail("pixelsPerUnit", "expected a number in 1..1024");
        atlas->pixelsPerUnit_ = ppu.get<float>();
    }
    const int width = atlas->image_.width(), height = atlas->image_.height();

    if (data.contains("sprites")) {
        if (!data["sprites"].is_object()) where.Fail("sprites", "expected an object of named sprites");
        for (const auto& [name, sprite] : data["sprites"].items()) {
            const std::string entry = "sprites." + name;
            if (!sprite.is_object()) where.Fail(entry, "expected { \"rect\": [x, y, w, h], \"pivot\": [x, y] }");
            CheckKeys(sprite, {"rect", "pivot"}, where, entry);
            // A missing "rect" becomes a null value here, which the array test below rejects with
            // the same message as a malformed one.
            const Json& rect = sprite.value("rect", Json());
            if (!rect.is_array() || rect.size() != 4) where.Fail(entry + ".rect", "expected [x, y, w, h]");
            const int x = ReadSide(rect[0], where, entry + ".rect"), y = ReadSide(rect[1], where, entry + ".rect");
            const int w = ReadSide(rect[2], where, entry + ".rect"), h = ReadSide(rect[3], where, entry + ".rect");
            // Comparing x with width - w rather than x + w with width keeps a huge x from
            // overflowing the sum. In a picture 64 wide, a sprite 16 wide may start at x = 48 at
            // most.
            if (x < 0 || y < 0 || w <= 0 || h <= 0 || x > width - w || y > height - h)
                where.Fail(entry + ".rect", "[" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(w) + ", " +
                                                std::to_string(h) + "] is not inside the " + std::to_string(width) + "x" +
                                                std::to_string(height) + " picture");
            // A named sprite turns about its centre unless it says otherwise; a grid cell below
            // defaults to its top-left corner instead.
            float px = 0.5f, py = 0.5f;
            if (sprite.contains("pivot")) ReadPair(sprite["pivot"], where, entry + ".pivot", px, py);
            atlas->sprites_.emplace(name, SpriteFrame(atlas->image_, x, y, w, h, px, py, atlas->pixelsPerUnit_));
        }
    }
    if (data.contains("grid")) {
        const Json& grid = data["grid"];
        if (!grid.is_object()) where.Fail("grid", "expected { \"size\": [w, h], \"pivot\": [x, y] }");
        CheckKeys(grid, {"size", "pivot"}, where, "grid");
        const Json& size = grid.value("size", Json());
        if (!size.is_array() || size.size() != 2) where.Fail("grid.size", "expected [w, h]");
        const int w = ReadSide(size[0], where, "grid.size"), h = ReadSide(size[1], where, "grid.size");
        // The tests for zero and below come first, so the remainders never divide by zero. A
        // remainder would mean a cut-off cell at the right or bottom edge.
        if (w <= 0 || h <= 0 || width % w != 0 || height % h != 0)
            where.Fail("grid.size", "cells of " + std::to_string(w) + "x" + std::to_string(h) + " do not divide the " +
                                        std::to_string(width) + "x" + std::to_string(height) + " picture");
        float px = 0.f, py = 1.f;
        if (grid.contains("pivot")) ReadPair(grid["pivot"], where, "grid.pivot", px, py);
        // Row by row from the top, which fixes the cell numbers: a 64x32 picture in 16x16 cells
        // has 4 to a row, so cell 5 starts at (16, 16).
        for (int y = 0; y < height; y += h)
            for (int x = 0; x < width; x += w) atlas->cells_.emplace_back(atlas->image_, x, y, w, h, px, py, atlas->pixelsPerUnit_);
    }
    return atlas;
}

Image SpriteAtlas::LoadPicture(const std::filesystem::path& file) {
    // A picture the build makes from a text source lies among the generated assets.
    const std::filesystem::path located = Application::LocateAsset(file);
    // Only the exact extension ".png" selects the PNG reader; any other file is read as pixel art.
    return located.extension() == ".png" ? Image::LoadPng(located) : PixelArt::LoadFile(located);
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::FromTileGrid(const std::filesystem::path& picture, const TileGrid& grid, float pixelsPerUnit) {
    std::unique_ptr<SpriteAtlas> atlas(new SpriteAtlas);
    atlas->image_ = LoadPicture(picture);
    atlas->pixelsPerUnit_ = pixelsPerUnit;
    // Rounds up, so a last row that is only partly filled still counts: 10 tiles in 4 columns give
    // (10 + 3) / 4 = 3 rows. The test on columns avoids a division by zero, since the layout is
    // not checked until further down.
    const long long rows = grid.columns > 0 ? (static_cast<long long>(grid.count) + grid.columns - 1) / grid.columns : 0;
    // Tiled counts the margin at the left and top only.
    const long long usedWidth = static_cast<long long>(grid.margin) + static_cast<long long>(grid.columns) * grid.tileWidth +
                                static_cast<long long>(std::max(grid.columns - 1, 0)) * grid.spacing;
    // With 3 rows of 16 pixels, margin 1 and spacing 2 this is 1 + 48 + 4 = 53. Working in long
    // long keeps large layout numbers from wrapping round and seeming to fit.
    const long long usedHeight =
        static_cast<long long>(grid.margin) + rows * grid.tileHeight + std::max(rows - 1, 0LL) * static_cast<long long>(grid.spacing);
    if (grid.tileWidth <= 0 || grid.tileHeight <= 0 || grid.columns <= 0 || grid.count < 0 || grid.margin < 0 || grid.spacing < 0 ||
        usedWidth > atlas->image_.width() || usedHeight > atlas->image_.height())
        throw RenderingError(picture.string() + ": " + std::to_string(grid.count) + " cells of " + std::to_string(grid.tileWidth) + "x" +
                             std::to_string(grid.tileHeight) + " in " + std::to_string(grid.columns) + " columns do not fit the " +
                             std::to_string(atlas->image_.width()) + "x" + std::to_string(atlas->image_.height()) + " picture");
    // Must follow the check above: a negative count would turn into an enormous size here.
    atlas->cells_.reserve(static_cast<std::size_t>(grid.count));
    for (int i = 0; i < grid.count; ++i) {
        // With 4 columns, 16-pixel tiles, margin 1 and spacing 2, tile 5 is in column 1 of row 1
        // and starts at (1 + 18, 1 + 18) = (19, 19).
        const int x = grid.margin + (i % grid.columns) * (grid.tileWidth + grid.spacing);
        const int y = grid.margin + (i / grid.columns) * (grid.tileHeight + grid.spacing);
        atlas->cells_.emplace_back(atlas->image_, x, y, grid.tileWidth, grid.tileHeight, 0.f, 1.f, pixelsPerUnit);
    }
    return atlas;
}

// The pointer leads into the atlas's own map, so it is good only while the atlas lives.
const SpriteFrame* SpriteAtlas::Find(const std::string& name) const {
    const auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : &found->second;
}

// Negative numbers are accepted and give nullptr, so the -1 of an empty tile needs no test
// beforehand.
const SpriteFrame* SpriteAtlas::Cell(int index) const {
    return index >= 0 && index < cellCount() ? &cells_[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace engine
