/*
 * Loads and saves sound settings through SaveLoadManager. On load, a file that fails to read and
 * one whose values report a fault take the same way out: it goes to CorruptSaveFile and the caller
 * gets nothing, just as for a missing file. Errors while saving are not caught here and reach the
 * caller.
 */
#include "progress/SaveFileSoundSettingsStore.h"

#include "progress/CorruptSaveFile.h"
#include "progress/SaveLoadManager.h"
#include "progress/SoundSettings.h"

namespace brontovex {

namespace {

constexpr const char* kLogPrefix = "[SoundManager.LoadSoundSettings] ";

}  // namespace

std::optional<framework::SoundSettings> SaveFileSoundSettingsStore::Load(std::string_view fileName, std::string_view folderName) {
    std::optional<SoundSettings> saved;
    try {
        saved = SaveLoadManager::LoadAs<SoundSettings>(fileName, folderName);
    } catch (const SaveFileError& e) {
        CorruptSaveFile::MoveAsideAndLog(kLogPrefix, e.path(), e.reason());
        return std::nullopt;
    }
    if (!saved) return std::nullopt;
    // An empty fault text means the values are acceptable.
    if (const std::string fault = saved->Fault(); !fault.empty()) {
        CorruptSaveFile::MoveAsideAndLog(kLogPrefix, SaveLoadManager::SaveFilePath(fileName, folderName), fault);
        return std::nullopt;
    }
    return saved;
}

void SaveFileSoundSettingsStore::Save(const framework::SoundSettings& settings, std::string_view fileName, std::string_view folderName) {
    SaveLoadManager::Save(settings, fileName, folderName);
}

}  // namespace brontovex
