#pragma once

#include <filesystem>

namespace engine {

// Where the game's files are. The persistent data folder: $BRONTOVEX_DATA_DIR if set, else
// $XDG_DATA_HOME/brontovex, else ~/.local/share/brontovex; an override (the command line's
// --data-dir, a scenario, a test) comes before all three.
class Application {
public:
    // The game's assets folder: $BRONTOVEX_ASSETS_DIR if set; else, for an installed game
    // (PREFIX/bin/brontovex), PREFIX/share/brontovex/assets beside the running program, wherever
    // the prefix was moved; else the assets folder of the source tree the program was built from.
    static std::filesystem::path assetsRoot();
    // The files the build makes from text sources (atlas pictures, sounds), laid out like the
    // assets folder: the build tree's generated-assets folder. An installed game has them in its
    // assets folder itself, and this is that folder.
    static std::filesystem::path generatedAssetsRoot();
    // `file` when it exists; else, for a file under assetsRoot() that the build makes, its
    // counterpart under generatedAssetsRoot() when that exists; else `file`, so that an error
    // names the place where the file was expected.
    static std::filesystem::path LocateAsset(const std::filesystem::path& file);

    static std::filesystem::path persistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);
    static void ClearPersistentDataPathOverride();

    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }
    static void ResetQuit() { quitRequested_ = false; }

private:
    static inline std::filesystem::path override_;
    static inline bool quitRequested_ = false;
};

}  // namespace engine
