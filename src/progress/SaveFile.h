#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "progress/FileCalls.h"
#include "progress/SaveRecord.h"

namespace brontovex {

// A save file as a whole: a save record encoded as the binary object-graph format, written with
// AtomicFileWriter, and read back strictly. Every failure is a SaveFileError naming the file.
class SaveFile {
public:
    // The stream of the record, as the reference formatter writes it; nrbf::EncodeError for text
    // that is not UTF-8 and for a record whose stream Decode would refuse (DecodeLimits).
    static std::vector<std::byte> Encode(const SaveRecord& record);
    // The record a stream holds, recognised by the members of its root; nrbf::DecodeError for
    // anything else.
    static SaveRecord Decode(std::span<const std::byte> stream);

    // Encodes the record and replaces the file's content with it; the folder must exist. Nothing
    // is written when the record cannot be encoded.
    static void Write(const std::filesystem::path& path, const SaveRecord& record, FileCalls& calls = FileCalls::System());
    // The record in the file, or nothing when there is no such file.
    static std::optional<SaveRecord> Read(const std::filesystem::path& path);
};

}  // namespace brontovex
