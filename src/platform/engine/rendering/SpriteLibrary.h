#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/engine/rendering/BitmapFont.h"
#include "platform/engine/rendering/SpriteAtlas.h"

namespace engine {

// Atlases and fonts under the assets folder, each loaded once when first asked for and kept. A
// file that fails to load is remembered with its fault, so it is read (and reported) once.
class SpriteLibrary {
public:
    explicit SpriteLibrary(std::filesystem::path assetsRoot) : assetsRoot_(std::move(assetsRoot)), serial_(++lastSerial_) {}

    // Different for every library made in the run, so that what a renderer remembers of a library
    // that is gone never matches a new one made at the same address.
    std::uint64_t serial() const { return serial_; }

    // "sprites/hero.atlas.json#idle0": the sprite of that name in that atlas. nullptr, with the
    // reason in `error`, when the reference, the atlas or the sprite is wrong.
    const SpriteFrame* FindSprite(std::string_view reference, std::string& error);
    const SpriteAtlas* FindAtlas(std::string_view path, std::string& error);
    const BitmapFont* FindFont(std::string_view path, std::string& error);

private:
    template <class T>
    using Loaded = std::variant<std::unique_ptr<T>, std::string>;

    template <class T, class Loader>
    const T* Find(std::map<std::string, Loaded<T>, std::less<>>& cache, std::string_view path, std::string& error, Loader load);

    std::filesystem::path assetsRoot_;
    std::uint64_t serial_;
    static inline std::uint64_t lastSerial_ = 0;
    std::map<std::string, Loaded<SpriteAtlas>, std::less<>> atlases_;
    std::map<std::string, Loaded<BitmapFont>, std::less<>> fonts_;
};

}  // namespace engine
