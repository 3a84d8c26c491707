/*
 * Packs tile numbers while the JSON parser is still running. The parser reports each event to a
 * DataPacker, which keeps a stack of the open containers to recognise a layer's data list. It
 * moves that list's numbers into a byte buffer and swaps the finished list for a binary value when
 * it closes. At later reads single tiles back out of that value.
 */
#include "platform/engine/scene/TiledTileData.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Assert.h"

namespace engine {

namespace {

// What an open array or object of the map is: the map itself, a layer, a list of layers, a tile
// layer's data, or anything else.
enum class Place : std::uint8_t { Map, Layer, Layers, Data, Other };

bool IsTileNumber(const Json& value) {
    // A number written without a minus sign is parsed as unsigned, so 4294967295 passes and
    // 4294967296 does not. 1.0 is a float and fails both tests.
    return value.is_number_unsigned() ? value.get<unsigned long long>() <= 0xffffffffULL
                                      : value.is_number_integer() && value.get<long long>() >= 0;
}

// Copies the bytes because a byte buffer promises no alignment for a 32-bit read. The byte order
// is the machine's own, as Take stored it.
std::uint32_t ReadTile(const std::uint8_t* bytes, std::size_t index) {
    std::uint32_t tile = 0;
    std::memcpy(&tile, bytes + index * sizeof tile, sizeof tile);
    return tile;
}

class DataPacker {
public:
    bool operator()(Json::parse_event_t event, Json& parsed) {
        using Event = Json::parse_event_t;
        switch (event) {
            case Event::key:
                key_ = parsed.get<std::string>();
                return true;
            case Event::object_start:
                // Must come before the push: it looks at the top of the stack to see whether this
                // object is itself a cell of a data list.
                MeetStructuredCell();
                places_.push_back(places_.empty() ? Place::Map : places_.back() == Place::Layers ? Place::Layer : Place::Other);
                return true;
            case Event::array_start:
                MeetStructuredCell();
                places_.push_back(ArrayPlace());
                if (places_.back() == Place::Data) {
                    bytes_ = {};
                    mixed_ = false;
                }
                return true;
            case Event::object_end:
                places_.pop_back();
                return true;
            case Event::array_end:
                if (places_.back() == Place::Data) Finish(parsed);
                places_.pop_back();
                return true;
            case Event::value:
                // A tile number taken into the packed bytes is dropped from the parsed list.
                return !InPackedData() || !Take(parsed);
        }
        return true;
    }

private:
    bool InPackedData() const { return !places_.empty() && places_.back() == Place::Data && !mixed_; }

    Place ArrayPlace() const {
        if (places_.empty()) return Place::Other;
        const Place holder = places_.back();
        // key_ still holds the key just before this array. Accepting a Layer as holder lets groups
        // nest: Map, Layers, Layer, Layers, Layer, Data.
        if ((holder == Place::Map || holder == Place::Layer) && key_ == "layers") return Place::Layers;
        if (holder == Place::Layer && key_ == "data") return Place::Data;
        return Place::Other;
    }

    // From the first cell that is no tile number on, the list is kept as written (the numbers
    // before it go back in front when it closes).
    void MeetStructuredCell() {
        if (InPackedData()) mixed_ = true;
    }

    bool Take(const Json& value) {
        if (!IsTileNumber(value)) {
            mixed_ = true;
            return false;
        }
        const auto tile = static_cast<std::uint32_t>(value.get<unsigned long long>());
        const std::size_t at = bytes_.size();
        bytes_.resize(at + sizeof tile);
        std::memcpy(bytes_.data() + at, &tile, sizeof tile);
        return true;
    }

    void Finish(Json& list) {
        if (mixed_) {
            Json written = Json::array();
            // For [5, 6, "x", 7] the bytes hold 5 and 6 and the list holds "x" and 7, so writing
            // the bytes first restores the order.
            for (std::size_t i = 0; i < bytes_.size() / sizeof(std::uint32_t); ++i) written.push_back(ReadTile(bytes_.data(), i));
            for (Json& cell : list) written.push_back(std::move(cell));
            list = std::move(written);
        } else {
            BX_ASSERT(list.empty(), "every cell of a packed list was taken out of it");
            bytes_.shrink_to_fit();
            list = Json::binary(std::move(bytes_));
        }
        bytes_ = {};
    }

    std::vector<Place> places_;
    std::string key_;
    std::vector<std::uint8_t> bytes_;
    bool mixed_ = false;
};

}  // namespace

Json::parser_callback_t TiledTileData::Packer() {
    // Shared, so that copies of the callback work on one stack and buffer.
    auto packer = std::make_shared<DataPacker>();
    return [packer](int /*depth*/, Json::parse_event_t event, Json& parsed) { return (*packer)(event, parsed); };
}

// Needs a packed value: get_binary throws on a list that was kept as written.
std::uint32_t TiledTileData::At(const Json& packed, std::size_t index) {
    const auto& bytes = packed.get_binary();
    BX_ASSERT((index + 1) * sizeof(std::uint32_t) <= bytes.size(), "a tile inside the packed list");
    return ReadTile(bytes.data(), index);
}

}  // namespace engine
