#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/engine/scene/FieldCodec.h"

namespace engine {

// The "data" lists of a map's tile layers (those of groups too), packed while the map is parsed:
// a list holding only tile numbers (whole numbers 0..2^32-1) becomes a binary value of 4 bytes a
// tile in place of a parsed value of 16 (plus the list's spare room), so a long level's tiles are
// never held as a whole parsed list. A list holding anything else is kept as written, for the
// loader to name the faulty cell.
class TiledTileData {
public:
    // A new filter for one parse of one map file.
    static Json::parser_callback_t Packer();

    static bool IsPacked(const Json& data) { return data.is_binary(); }
    static std::size_t Count(const Json& packed) { return packed.get_binary().size() / sizeof(std::uint32_t); }
    static std::uint32_t At(const Json& packed, std::size_t index);
};

}  // namespace engine
