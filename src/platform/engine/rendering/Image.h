#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// One pixel in memory order R, G, B, A (one byte each), so rows go to PNG files unchanged.
using Rgba = std::uint32_t;

constexpr Rgba PackRgba(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    return static_cast<Rgba>(r) | (static_cast<Rgba>(g) << 8) | (static_cast<Rgba>(b) << 16) | (static_cast<Rgba>(a) << 24);
}
constexpr std::uint8_t AlphaOf(Rgba p) { return static_cast<std::uint8_t>(p >> 24); }

// A rectangle of pixels, row by row from the top.
class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba fill = 0);

    // Throws RenderingError naming the file when it cannot be read or is not a PNG picture.
    static Image LoadPng(const std::filesystem::path& file);
    // Throws RenderingError naming the file when it cannot be written.
    void SavePng(const std::filesystem::path& file) const;
    // The bytes of a PNG file of the picture, the same for the same pixels on every run. Throws
    // RenderingError for an empty picture.
    std::string EncodePng() const;

    int width() const { return width_; }
    int height() const { return height_; }
    Rgba* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_); }
    const Rgba* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_); }
    Rgba at(int x, int y) const { return row(y)[x]; }
    void set(int x, int y, Rgba p) { row(y)[x] = p; }
    void Fill(Rgba p);
    const std::vector<Rgba>& pixels() const { return pixels_; }

    bool operator==(const Image&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};

}  // namespace engine
