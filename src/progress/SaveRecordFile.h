#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/framework/save/FileCalls.h"
#include "progress/SaveRecord.h"

namespace brontovex {

// The game's save files, whichever record they hold: the framework's save file over the three
// kinds of save record. Every failure is a framework::SaveFileError naming the file.
class SaveRecordFile {
public:
    // The stream of the record, as the reference formatter writes it; nrbf::EncodeError for text
    // that is not UTF-8 and for a record whose stream Decode would refuse (DecodeLimits).
    static std::vector<std::byte> Encode(const SaveRecord& record);
    // The record a stream holds, recognised by the members of its root; nrbf::DecodeError for
    // anything else.
    static SaveRecord Decode(std::span<const std::byte> stream);

    // Encodes the record and replaces the file's content with it; the folder must exist. Nothing
    // is written when the record cannot be encoded.
    static void Write(const std::filesystem::path& path, const SaveRecord& record,
                      framework::FileCalls& calls = framework::FileCalls::System());
    // The record in the file, or nothing when there is no such file.
    static std::optional<SaveRecord> Read(const std::filesystem::path& path);
};

}  // namespace brontovex
