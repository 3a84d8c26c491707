#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// A set of layers (bit n for layer n).
struct LayerMask {
    std::uint32_t value = 0;
    [[nodiscard]] constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
    constexpr bool operator==(const LayerMask&) const = default;
    static constexpr LayerMask Everything() { return {0xffffffffu}; }
};

// The names of the 32 layers, read from the assets' layers.json.
class Layers {
public:
    Layers();
    // Reads {"layers": {"0": "Default", ...}} (or an array of 32 names); throws on a bad file.
    [[nodiscard]] static Layers Load(const std::filesystem::path& file);

    // -1 when no layer has that name.
    [[nodiscard]] int NameToLayer(std::string_view name) const;
    [[nodiscard]] const std::string& LayerToName(int layer) const;
    [[nodiscard]] LayerMask GetMask(std::initializer_list<std::string_view> names) const;
    void SetName(int layer, std::string name);

    // Static access through the running engine.
    [[nodiscard]] static int NameToLayerOf(std::string_view name);
    [[nodiscard]] static LayerMask MaskOf(std::initializer_list<std::string_view> names);

private:
    std::array<std::string, 32> names_;
};

}  // namespace engine
