/*
 * Reads, writes and lists files below one folder. Write and SaveJson first pass their path through
 * Resolve, which rejects a bad name before the disk is touched; Listing walks the folder itself
 * and needs no such check. DecodeBase64 stands apart and turns text into bytes that a caller can
 * give to Write.
 */
#include "progress/DataFolderFiles.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "platform/framework/save/SaveFileError.h"
#include "progress/SaveFileJson.h"
#include "progress/SaveRecordFile.h"

namespace brontovex {

std::filesystem::path DataFolderFiles::Resolve(const std::string& relative) const {
    const std::filesystem::path path(relative);
    // is_absolute alone is not enough on Windows, where "C:x" has a root name and "\x" a root
    // directory without either being absolute.
    if (relative.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory())
        throw std::invalid_argument("'" + relative + "' is not a path relative to the data folder");
    // Compares whole path parts, so "a..b" passes while "a/../b" is refused even though it would
    // stay inside.
    for (const auto& part : path)
        if (part == "..") throw std::invalid_argument("'" + relative + "' leads out of the data folder");
    return folder_ / path;
}

void DataFolderFiles::Write(const std::string& relative, const std::vector<std::byte>& bytes) const {
    const std::filesystem::path file = Resolve(relative);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Streams do not throw by default; this one test also catches a failed open, since writing to
    // an unopened stream leaves it failed.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

nlohmann::ordered_json DataFolderFiles::SaveJson(const std::string& relative) const {
    const std::filesystem::path file = Resolve(relative);
    const std::optional<SaveRecord> record = SaveRecordFile::Read(file);
    if (!record) throw std::runtime_error("there is no file '" + relative + "' in the data folder");
    return SaveFileJson::ToJson(*record);
}

nlohmann::ordered_json DataFolderFiles::Listing() const {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(folder_))
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_))
            if (entry.is_regular_file()) files.push_back(entry.path());
    // Directory iteration has no specified order; sorting makes listings comparable between runs.
    std::sort(files.begin(), files.end());
    nlohmann::ordered_json listing = nlohmann::ordered_json::array();
    for (const auto& file : files) {
        nlohmann::ordered_json entry = {{"path", std::filesystem::relative(file, folder_).generic_string()}};
        try {
            entry["save"] = SaveFileJson::ToJson(SaveRecordFile::Read(file).value());
        } catch (const framework::SaveFileError& e) {
            entry["bytes"] = std::filesystem::file_size(file);
            entry["error"] = e.reason();
        }
        listing.push_back(std::move(entry));
    }
    return listing;
}

std::vector<std::byte> DataFolderFiles::DecodeBase64(const std::string& text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    // Empty text passes and gives no bytes.
    if (text.size() % 4 != 0) throw std::invalid_argument("base64 text must come in groups of 4 characters");
    std::vector<std::byte> bytes;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding counts only in the last group: "TWE=" has 1, "TQ==" has 2. An '=' anywhere else
        // fails the alphabet lookup.
        const int padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
        // Catches "TQ=A", where '=' is followed by a character.
        if (padding == 1 && text[i + 2] == '=') throw std::invalid_argument("bad base64 padding");
        unsigned group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const int v = k >= 4 - static_cast<std::size_t>(padding) ? 0 : value(text[i + k]);
            if (v < 0) throw std::invalid_argument("'" + std::string(1, text[i + k]) + "' at " + std::to_string(i + k) + " is not base64");
            group = (group << 6) | static_cast<unsigned>(v);
        }
        // "TWFu" gives 19, 22, 5, 46, packed into 0x4D616E and split into 4D, 61, 6E. "TQ==" packs
        // to 0x4D0000 and yields only 4D.
        for (int k = 0; k < 3 - padding; ++k) bytes.push_back(static_cast<std::byte>((group >> (16 - 8 * k)) & 0xffu));
    }
    return bytes;
}

}  // namespace brontovex
