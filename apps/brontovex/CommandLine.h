#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdsRunOptions.h"
#include "flow/TouchControls.h"

namespace brontovex {

// A key held from one frame to another: pushed as key events in the window (for checks under a
// virtual display), read as held headless.
struct InjectedKey {
    std::string key;
    long from = 0;
    long to = 0;
};

// A finger held on the screen from one frame to another, at a framebuffer pixel: pushed as touch
// events in the window (for checks under a virtual display), read as a finger down headless.
struct InjectedTouch {
    float x = 0.f;
    float y = 0.f;
    long from = 0;
    long to = 0;
};

struct PlayOptions {
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> scene;
    // 0: until the window is closed (headless: 300).
    long frames = 0;
    bool headless = false;
    std::optional<std::filesystem::path> pngDir;
    long pngEvery = 1;
    std::optional<std::filesystem::path> contactSheet;
    std::optional<std::filesystem::path> record;
    std::optional<std::filesystem::path> replay;
    std::uint64_t seed = 1;
    bool fullscreen = false;
    bool vsync = true;
    bool debugDraw = false;
    // Headless: restart the scene when a file it was loaded from changes (the window always does,
    // unless a run is recorded or replayed).
    bool watch = false;
    // After the last frame, print the object tree as one JSON line (sim of a replay file).
    bool dumpTree = false;
    std::vector<InjectedKey> injectedKeys;
    std::vector<InjectedTouch> injectedTouches;
    AdsRunOptions ads;
    // The on-screen controls forced on or off; nullopt: shown while the screen is touched.
    std::optional<TouchControlsMode> touchControls;
};

struct SimOptions {
    std::filesystem::path file;
    // Saves and settings; without it a scenario's own "dataDir", else a fresh temporary folder.
    std::optional<std::filesystem::path> dataDir;
    // Print the running scene's object tree as JSON after the last frame.
    bool dumpTree = false;
};

struct CommandLine {
    enum class Command { Play, Sim };
    Command command = Command::Play;
    // Every object kept awake however far from the view (for checks that sleeping changes nothing).
    bool allAwake = false;
    PlayOptions play;
    SimOptions sim;
};

// Parses the arguments (without the program name). Returns an exit status when the program is
// to stop at once: 0 after printing help or the version on `out`, 2 after printing one line
// "brontovex: ..." on `err`.
std::optional<int> ParseCommandLine(const std::vector<std::string>& args, CommandLine& options, std::ostream& out, std::ostream& err);

}  // namespace brontovex
