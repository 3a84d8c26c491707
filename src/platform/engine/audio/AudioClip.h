#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/audio/ClipSamples.h"
#include "platform/engine/scene/FieldCodec.h"

namespace engine {

// A sound asset, named by its path under assets/. Clips are made once per path, so two clips are
// the same asset exactly when they come from the same file, whatever else they share. The samples
// are decoded when first asked for, so that naming a clip costs nothing.
class AudioClip {
public:
    // The empty clip: no asset.
    AudioClip() = default;
    // The clip of the asset at `path` (relative to assets/, normalised; "audio/./a.ogg" is
    // "audio/a.ogg"). std::invalid_argument for an empty or absolute path or one leading out of
    // assets/ with "..".
    static AudioClip Load(std::string_view path);

    bool empty() const { return !asset_; }
    // The asset's path, or "" for the empty clip.
    const std::string& name() const;
    // The samples of the asset's file under Application::assetsRoot(), Ogg Vorbis for a ".ogg"
    // name and WAV for any other, read on the first call;
    // nullptr for the empty clip and for a file that is missing or broken, which the first call
    // reports as an error naming the file and what is wrong.
    const ClipSamples* samples() const;
    // Whether both are the same asset (two empty clips are).
    bool operator==(const AudioClip& other) const { return asset_ == other.asset_; }

private:
    struct Asset {
        std::string path;
        mutable bool decoded = false;
        mutable std::optional<ClipSamples> samples;
    };
    explicit AudioClip(std::shared_ptr<const Asset> asset) : asset_(std::move(asset)) {}

    std::shared_ptr<const Asset> asset_;
};

// Scene data: {"asset": "audio/theme.ogg"}, or null for the empty clip; printed as the path or null.
template <>
struct FieldCodec<AudioClip> : PlainCopy<AudioClip> {
    static std::string TypeName() { return "AudioClip"; }
    static void Read(AudioClip& out, const Json& in, LoadContext& context);
    static Json Write(const AudioClip& v) { return v.empty() ? Json(nullptr) : Json(v.name()); }
};

}  // namespace engine
