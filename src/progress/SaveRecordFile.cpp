/*
 * Fits the framework's save file and codec to SaveRecord: std::visit unwraps the record for
 * writing, and reading names the types to choose from.
 */
#include "progress/SaveRecordFile.h"

#include "platform/framework/save/SaveFile.h"
#include "platform/serialization/Codec.h"

namespace brontovex {

std::vector<std::byte> SaveRecordFile::Encode(const SaveRecord& record) {
    return std::visit([](const auto& root) { return nrbf::Encode(root); }, record);
}

SaveRecord SaveRecordFile::Decode(std::span<const std::byte> stream) {
    // The type list repeats the alternatives of SaveRecord, here and in Read, so a new kind of
    // record has to be added to both.
    return nrbf::DecodeOneOf<Progress, SerializedAchievements, SoundSettings>(stream);
}

void SaveRecordFile::Write(const std::filesystem::path& path, const SaveRecord& record, framework::FileCalls& calls) {
    std::visit([&](const auto& root) { framework::SaveFile::Write(path, root, calls); }, record);
}

std::optional<SaveRecord> SaveRecordFile::Read(const std::filesystem::path& path) {
    return framework::SaveFile::Read<Progress, SerializedAchievements, SoundSettings>(path);
}

}  // namespace brontovex
