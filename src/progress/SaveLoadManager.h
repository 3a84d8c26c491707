#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/serialization/TypeIdentity.h"
#include "progress/SaveFileError.h"
#include "progress/SaveRecord.h"

namespace brontovex {

// Saves, loads and deletes save files under the application's persistent data folder: a file
// named F in the folder D is <data folder>/OstreldaData/D/F.binary. Saving replaces a file as one
// step, so a failed save leaves the previous file as it was. Failures are SaveFileErrors; a
// missing folder or file is not one.
class SaveLoadManager {
public:
    static constexpr std::string_view _baseFolderName = "/OstreldaData/";
    // The folder of a caller that names none (an empty name counts as none).
    static constexpr std::string_view _defaultFolderName = "SaveManager";
    static constexpr std::string_view fileExtension_ = ".binary";

    // <data folder> + "/OstreldaData/" + folder + "/".
    static std::string DetermineSavePath(std::string_view folderName = {});
    // file + ".binary".
    static std::string DetermineSaveFileName(std::string_view fileName);

    // Writes the record to the file, creating the folder and its parents when needed.
    static void Save(const SaveRecord& graph, std::string_view fileName, std::string_view folderName = {});
    // The record in the file, or nothing when the folder or the file does not exist. A file that
    // holds no save record is a SaveFileError; it is left as it is.
    static std::optional<SaveRecord> Load(std::string_view fileName, std::string_view folderName = {});
    // As Load, and a SaveFileError when the file holds another kind of record.
    template <class T>
    static std::optional<T> LoadAs(std::string_view fileName, std::string_view folderName = {});

    static void DeleteSave(std::string_view fileName, std::string_view folderName = {});
    // Deletes the folder with everything in it, if it exists.
    static void DeleteSaveFolder(std::string_view folderName = {});
    // Deletes a folder's files (read-only ones too), then its subfolders the same way, then the
    // folder itself. Links are removed, never followed.
    static void DeleteDirectory(const std::filesystem::path& path);

    static std::filesystem::path SaveFilePath(std::string_view fileName, std::string_view folderName = {});
};

template <class T>
std::optional<T> SaveLoadManager::LoadAs(std::string_view fileName, std::string_view folderName) {
    std::optional<SaveRecord> loaded = Load(fileName, folderName);
    if (!loaded) return std::nullopt;
    if (T* root = std::get_if<T>(&*loaded)) return std::move(*root);
    throw SaveFileError(SaveFilePath(fileName, folderName),
                        "holds a " + std::string(SaveRecordTypeName(*loaded)) + ", not a " + std::string(nrbf::TypeIdentity<T>::name));
}

}  // namespace brontovex
