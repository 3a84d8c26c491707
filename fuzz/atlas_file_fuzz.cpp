// Arbitrary text as a sprite atlas beside the game's sprite pictures (a copy of the assets, so the
// input may name any of them). Loading must give an atlas or a RenderingError; anything else
// escaping is a finding.
#include <cstddef>
#include <cstdint>

#include "FuzzAssets.h"
#include "platform/engine/rendering/RenderingError.h"
#include "platform/engine/rendering/SpriteAtlas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::WriteInput("sprites/input.json", data, size);
    try {
        (void)engine::SpriteAtlas::Load(fuzzing::AssetsCopy() / "sprites/input.json");
    } catch (const engine::RenderingError&) {
    }
    return 0;
}
