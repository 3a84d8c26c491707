#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace framework {

// Whether this run may write save files. Saving stops for the whole run when the data folder
// cannot hold saves (it is a regular file, a dangling link, or another game holds its lock), and
// for one file when that file was there but could not be read at start: a save would replace
// progress the game never saw. The player is told on screen (PlayerNotice) and the log says why.
class SavingState {
public:
    // No file is saved for the rest of the run; `reason` is what the player is shown.
    static void TurnOff(const std::string& reason);
    // `file` is not saved until it is read whole again.
    static void Hold(const std::filesystem::path& file, const std::string& reason);
    static void Release(const std::filesystem::path& file);

    // Why a save to `file` is refused now, or nothing when it may be written.
    static std::optional<std::string> Refusal(const std::filesystem::path& file);
    // One line for the player, empty while every save may be written.
    static std::string PlayerNotice();

    // Back to saving everything, as a new run starts.
    static void Reset();

private:
    static inline std::optional<std::string> off_;
    static inline std::map<std::filesystem::path, std::string> held_;
};

}  // namespace framework
