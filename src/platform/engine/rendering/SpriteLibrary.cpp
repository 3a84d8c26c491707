/*
 * Looks up atlases, fonts and single sprites by path, loading through one shared template, Find. A
 * cache entry holds either the loaded object or the text of its fault, and later requests are
 * answered from it. Returned pointers belong to the library and stay valid while it lives.
 */
#include "platform/engine/rendering/SpriteLibrary.h"

#include "platform/engine/core/Application.h"
#include "platform/engine/rendering/RenderingError.h"

namespace engine {

template <class T, class Loader>
const T* SpriteLibrary::Find(std::map<std::string, Loaded<T>, std::less<>>& cache, std::string_view path, std::string& error, Loader load) {
    auto found = cache.find(path);
    if (found == cache.end()) {
        Loaded<T> loaded;
        try {
            loaded = load(Application::LocateAsset(assetsRoot_ / path));
        } catch (const std::exception& e) {
            // Assigning a string switches the variant to its fault side, so the failure is cached
            // like a success.
            loaded = std::string(e.what());
        }
        found = cache.emplace(std::string(path), std::move(loaded)).first;
    }
    if (const auto* message = std::get_if<std::string>(&found->second)) {
        error = *message;
        return nullptr;
    }
    return std::get<std::unique_ptr<T>>(found->second).get();
}

const SpriteAtlas* SpriteLibrary::FindAtlas(std::string_view path, std::string& error) {
    return Find<SpriteAtlas>(atlases_, path, error, [](const std::filesystem::path& file) { return SpriteAtlas::Load(file); });
}

const BitmapFont* SpriteLibrary::FindFont(std::string_view path, std::string& error) {
    return Find<BitmapFont>(fonts_, path, error, [](const std::filesystem::path& file) { return BitmapFont::LoadFile(file); });
}

const SpriteFrame* SpriteLibrary::FindSprite(std::string_view reference, std::string& error) {
    const std::size_t hash = reference.find('#');
    // Refuses "hero", "#idle0" and "hero#". The split is at the first '#', so a sprite's name may
    // itself contain one.
    if (hash == std::string_view::npos || hash == 0 || hash + 1 == reference.size()) {
        error = "sprite '" + std::string(reference) + "' is not ATLAS#NAME";
        return nullptr;
    }
    const SpriteAtlas* atlas = FindAtlas(reference.substr(0, hash), error);
    if (!atlas) return nullptr;
    const SpriteFrame* frame = atlas->Find(std::string(reference.substr(hash + 1)));
    if (!frame) error = std::string(reference.substr(0, hash)) + " has no sprite '" + std::string(reference.substr(hash + 1)) + "'";
    return frame;
}

}  // namespace engine
