#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/framework/save/SaveFile.h"
#include "platform/framework/save/SaveFileError.h"
#include "platform/framework/save/SavingState.h"
#include "platform/serialization/TypeIdentity.h"

namespace framework {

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

    // Writes the record to the file, creating the folder and its parents when needed; a
    // SaveFileError, writing nothing, while SavingState refuses the file.
    template <nrbf::SavedClass Root>
    static void Save(const Root& graph, std::string_view fileName, std::string_view folderName = {});
    // The record in the file, whichever of `Roots` it holds, or nothing when the folder or the
    // file does not exist. A file that holds none of them is a SaveFileError; it is left as it is.
    // A file that is there but cannot be read is not saved over (SavingState) until it reads.
    template <nrbf::SavedClass... Roots>
    static std::optional<std::variant<Roots...>> Load(std::string_view fileName, std::string_view folderName = {});
    // As Load of T and the `Others` a file in its place might hold, and a SaveFileError naming
    // the record found when it is not a T.
    template <nrbf::SavedClass T, nrbf::SavedClass... Others>
    static std::optional<T> LoadAs(std::string_view fileName, std::string_view folderName = {});

    static void DeleteSave(std::string_view fileName, std::string_view folderName = {});
    // Deletes the folder with everything in it, if it exists.
    static void DeleteSaveFolder(std::string_view folderName = {});
    // Deletes a folder's files (read-only ones too), then its subfolders the same way, then the
    // folder itself. Links are removed, never followed.
    static void DeleteDirectory(const std::filesystem::path& path);

    static std::filesystem::path SaveFilePath(std::string_view fileName, std::string_view folderName = {});

private:
    // Creates the folder of a save, and its parents, when it does not exist.
    static void CreateSaveFolder(std::string_view fileName, std::string_view folderName);
};

template <nrbf::SavedClass Root>
void SaveLoadManager::Save(const Root& graph, std::string_view fileName, std::string_view folderName) {
    if (const std::optional<std::string> refusal = SavingState::Refusal(SaveFilePath(fileName, folderName)))
        throw SaveFileError(SaveFilePath(fileName, folderName), *refusal);
    CreateSaveFolder(fileName, folderName);
    SaveFile::Write(SaveFilePath(fileName, folderName), graph);
}

template <nrbf::SavedClass... Roots>
std::optional<std::variant<Roots...>> SaveLoadManager::Load(std::string_view fileName, std::string_view folderName) {
    if (!std::filesystem::is_directory(DetermineSavePath(folderName))) return std::nullopt;
    const std::filesystem::path file = SaveFilePath(fileName, folderName);
    try {
        std::optional<std::variant<Roots...>> read = SaveFile::Read<Roots...>(file);
        SavingState::Release(file);
        return read;
    } catch (const SaveFileError& e) {
        if (e.kind() == SaveFileError::Kind::kUnreadable) SavingState::Hold(file, e.reason());
        else SavingState::Release(file);
        throw;
    }
}

template <nrbf::SavedClass T, nrbf::SavedClass... Others>
std::optional<T> SaveLoadManager::LoadAs(std::string_view fileName, std::string_view folderName) {
    std::optional<std::variant<T, Others...>> loaded = Load<T, Others...>(fileName, folderName);
    if (!loaded) return std::nullopt;
    if (T* root = std::get_if<T>(&*loaded)) return std::move(*root);
    const std::string_view found =
        std::visit([](const auto& root) { return nrbf::TypeIdentity<std::decay_t<decltype(root)>>::name; }, *loaded);
    throw SaveFileError(SaveFilePath(fileName, folderName),
                        "holds a " + std::string(found) + ", not a " + std::string(nrbf::TypeIdentity<T>::name),
                        SaveFileError::Kind::kUndecodable);
}

}  // namespace framework
