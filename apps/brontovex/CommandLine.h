#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdsRunOptions.h"

namespace brontovex {

inline const std::string kUsage = std::string("usage: brontovex [--data-dir DIR] [--scene FILE] [--frames N] ") +
                                 AdsRunOptions::Usage + "\n       brontovex sim SCENARIO.json\n";

struct CommandLine {
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> scene;
    long frames = 300;
    bool help = false;
    AdsRunOptions ads;
};

// False (with the reason) on an unknown option or a bad value.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& options, std::string& error);

}  // namespace brontovex
