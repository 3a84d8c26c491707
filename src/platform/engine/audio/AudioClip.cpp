/*
 * Hands out audio clips by asset path and decodes their samples on first use. Load normalises the
 * path and finds or creates one shared asset for it, without touching the file; samples() reads
 * the file once and keeps the outcome. The field codec turns scene data into clips through Load.
 */
#include "platform/engine/audio/AudioClip.h"

#include "platform/engine/audio/OggReader.h"
#include "platform/engine/audio/WavReader.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/PathText.h"

#include <cctype>
#include <filesystem>
#include <map>
#include <stdexcept>

namespace engine {

namespace {

bool IsOggFile(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    // The cast to unsigned char is needed because tolower is undefined for other negative values.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".ogg";
}

// Every clip asset made in this process, by normalised path: an asset, once made, keeps its
// identity for the process's life, as the templates of the asset store do.
std::map<std::string, std::shared_ptr<const void>, std::less<>>& Assets() {
    static std::map<std::string, std::shared_ptr<const void>, std::less<>> assets;
    return assets;
}

}  // namespace

AudioClip AudioClip::Load(std::string_view path) {
    // Different spellings share one asset: "music/../sfx/a.ogg" becomes "sfx/a.ogg".
    const std::filesystem::path normal = std::filesystem::path(path).lexically_normal();
    const std::string key = normal.generic_string();
    // Checked after normalising, so "a/../../b" is caught as "../b", and "a/.." no longer names a
    // file.
    if (path.empty() || normal.is_absolute() || key.empty() || key == "." || key.starts_with("../") || key == "..")
        throw std::invalid_argument("'" + std::string(path) + "' is not a path under assets/");
    auto& assets = Assets();
    auto found = assets.find(key);
    if (found == assets.end()) found = assets.emplace(key, std::make_shared<const Asset>(Asset{key, false, std::nullopt})).first;
    // The map stores untyped pointers; the cast back is valid because every entry is created as an
    // Asset just above.
    return AudioClip(std::static_pointer_cast<const Asset>(found->second));
}

const std::string& AudioClip::name() const {
    static const std::string none;
    return asset_ ? asset_->path : none;
}

const ClipSamples* AudioClip::samples() const {
    if (!asset_) return nullptr;
    if (!asset_->decoded) {
        // Set before reading, so a clip that fails stays silent and logs its error once instead of
        // on every call.
        asset_->decoded = true;
        const std::filesystem::path file = Application::LocateAsset(Application::assetsRoot() / asset_->path);
        // Load judged only the path's text; here the located file itself must lie under one of the
        // two asset roots.
        if (!IsInsideFolder(Application::assetsRoot(), file) && !IsInsideFolder(Application::generatedAssetsRoot(), file)) {
            Log::Error(std::string("audio clip '") + asset_->path + "' is silent: its file leads out of the assets folder");
            return nullptr;
        }
        try {
            asset_->samples = IsOggFile(file) ? OggReader::ReadFile(file) : WavReader::ReadFile(file);
        } catch (const AudioFileError& e) {
            Log::Error(std::string("audio clip '") + asset_->path + "' is silent: " + e.what());
        }
    }
    // The pointer stays valid after the clip is gone, since the map keeps the asset and its
    // samples are not read again.
    return asset_->samples ? &*asset_->samples : nullptr;
}

void FieldCodec<AudioClip>::Read(AudioClip& out, const Json& in, LoadContext&) {
    if (in.is_null()) {
        out = AudioClip();
        return;
    }
    if (!in.is_object() || in.size() != 1 || !in.contains("asset") || !in["asset"].is_string())
        ThrowExpected("{\"asset\": path} or null", in);
    try {
        out = AudioClip::Load(in["asset"].get<std::string>());
    } catch (const std::invalid_argument& e) {
        // Rethrown as a field error, the kind of failure this codec reports for bad scene data.
        throw FieldError(e.what());
    }
}

}  // namespace engine
