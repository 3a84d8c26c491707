#pragma once

#include <optional>
#include <string_view>

#include "platform/framework/sound/SoundSettings.h"

namespace framework {

// Where the sound manager keeps its settings between runs. The game supplies one that writes
// its save files (SoundManager::UseSettingsStore).
class SoundSettingsStore {
public:
    virtual ~SoundSettingsStore() = default;
    // The settings saved as `fileName` in `folderName`, or nothing when none are saved. A file that
    // cannot be read, or holds unusable settings, is reported and set aside by the store, and
    // reads as nothing.
    virtual std::optional<SoundSettings> Load(std::string_view fileName, std::string_view folderName) = 0;
    // Writes the settings in one step: a failure throws and leaves an earlier file as it was.
    virtual void Save(const SoundSettings& settings, std::string_view fileName, std::string_view folderName) = 0;
};

}  // namespace framework
