#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brontovex {

inline constexpr const char* kUsage =
    "usage: brontovex [--data-dir DIR] [--scene FILE] [--frames N]\n"
    "       brontovex sim SCENARIO.json\n";

struct CommandLine {
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> scene;
    long frames = 300;
    bool help = false;
};

// False (with the reason) on an unknown option or a bad value.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& options, std::string& error);

}  // namespace brontovex
