#pragma once

#include "platform/framework/sound/SoundSettingsStore.h"

namespace brontovex {

// Keeps the sound manager's settings in a save file of the save manager. A file that cannot be
// read, or holds volumes outside 0..1, is set aside and reported as a corrupt progress file is.
class SaveFileSoundSettingsStore final : public framework::SoundSettingsStore {
public:
    std::optional<framework::SoundSettings> Load(std::string_view fileName, std::string_view folderName) override;
    void Save(const framework::SoundSettings& settings, std::string_view fileName, std::string_view folderName) override;
};

}  // namespace brontovex
