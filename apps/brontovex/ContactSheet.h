#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/engine/rendering/Image.h"

namespace brontovex {

// A run at a glance: quarter-size pictures of evenly spaced frames in a grid, frame 0 first.
class ContactSheet {
public:
    static constexpr int kColumns = 6;
    static constexpr int kRows = 4;

    explicit ContactSheet(std::int64_t totalFrames);

    bool Wants(std::int64_t frame) const;
    // Shrinks the frame (each thumbnail pixel the mean of 4x4) into its place.
    void Add(const engine::Image& picture);
    void Save(const std::filesystem::path& file) const { sheet_.SavePng(file); }
    const engine::Image& image() const { return sheet_; }

private:
    std::int64_t totalFrames_;
    int added_ = 0;
    engine::Image sheet_;
};

}  // namespace brontovex
