/*
 * Builds the paths of save files, and creates or deletes those files' folders and the files
 * themselves. Paths are joined as plain text from the persistent data folder, the base folder, the
 * folder name and the file name with its extension. Creation and deletion run through Attempt,
 * which turns a file-system error into a SaveFileError for the path concerned.
 */
#include "platform/framework/save/SaveLoadManager.h"

#include <vector>

#include "platform/engine/core/Application.h"

namespace framework {
namespace {

std::string_view FolderOrDefault(std::string_view folderName) {
    return folderName.empty() ? SaveLoadManager::_defaultFolderName : folderName;
}

// Runs a file-system step, reporting its failure as the SaveFileError of `path`.
template <class Step>
void Attempt(const std::filesystem::path& path, const char* what, Step step) {
    try {
        step();
    } catch (const std::filesystem::filesystem_error& e) {
        // The code's message is the bare system reason; what() may add paths, which SaveFileError
        // already states.
        throw SaveFileError(path, std::string(what) + ": " + e.code().message());
    }
}

}  // namespace

std::string SaveLoadManager::DetermineSavePath(std::string_view folderName) {
    std::string path = engine::Application::persistentDataPath().string();
    // No separator is added around _baseFolderName, so it must bring its own slashes.
    path += _baseFolderName;
    path += FolderOrDefault(folderName);
    // SaveFilePath appends the file name directly and relies on this slash.
    path += '/';
    return path;
}

std::string SaveLoadManager::DetermineSaveFileName(std::string_view fileName) {
    return std::string(fileName) + std::string(fileExtension_);
}

std::filesystem::path SaveLoadManager::SaveFilePath(std::string_view fileName, std::string_view folderName) {
    return DetermineSavePath(folderName) + DetermineSaveFileName(fileName);
}

void SaveLoadManager::CreateSaveFolder(std::string_view fileName, std::string_view folderName) {
    const std::filesystem::path folder = DetermineSavePath(folderName);
    Attempt(SaveFilePath(fileName, folderName), "cannot create its folder", [&] {
        if (!std::filesystem::is_directory(folder)) std::filesystem::create_directories(folder);
    });
}

void SaveLoadManager::DeleteSave(std::string_view fileName, std::string_view folderName) {
    const std::filesystem::path file = SaveFilePath(fileName, folderName);
    // An absent file makes remove return false without an error, so deleting a save twice is no
    // failure.
    Attempt(file, "cannot delete it", [&] { std::filesystem::remove(file); });
}

void SaveLoadManager::DeleteSaveFolder(std::string_view folderName) {
    const std::filesystem::path folder = DetermineSavePath(folderName);
    if (std::filesystem::is_directory(folder)) DeleteDirectory(folder);
}

// Works depth first, because remove takes only an empty folder. The entries are collected before
// the first deletion, so the listing does not run over a changing folder.
void SaveLoadManager::DeleteDirectory(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    Attempt(path, "cannot list it", [&] {
        // A read-only folder could not be emptied.
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
        for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
            // A link to a folder counts as a file: the link goes, and the folder it points to
            // keeps its content.
            if (entry.is_directory() && !entry.is_symlink()) folders.push_back(entry.path());
            else files.push_back(entry.path());
        }
    });
    for (const fs::path& file : files)
        Attempt(file, "cannot delete it", [&] {
            // Setting permissions follows a link, so it would change the target, or fail when the
            // target is gone.
            if (!fs::is_symlink(fs::symlink_status(file)))
                fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
            fs::remove(file);
        });
    for (const fs::path& folder : folders) DeleteDirectory(folder);
    Attempt(path, "cannot delete it", [&] { fs::remove(path); });
}

}  // namespace framework
