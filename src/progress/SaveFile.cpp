/*
 * Turns a save record into a byte stream and puts it on disk, and does the reverse. Writing
 * encodes the whole record in memory before the file writer is called; reading rules out folders,
 * missing files and oversized files before it loads the bytes and decodes them. Encoding and
 * decoding errors are caught here and rethrown as SaveFileError, so callers get the path along
 * with the reason.
 */
#include "progress/SaveFile.h"

#include <fstream>
#include <string>
#include <system_error>

#include "platform/serialization/Codec.h"
#include "platform/serialization/DecodeLimits.h"
#include "platform/serialization/EncodeError.h"
#include "progress/AtomicFileWriter.h"
#include "progress/SaveFileError.h"

namespace brontovex {

std::vector<std::byte> SaveFile::Encode(const SaveRecord& record) {
    return std::visit([](const auto& root) { return nrbf::Encode(root); }, record);
}

SaveRecord SaveFile::Decode(std::span<const std::byte> stream) {
    return nrbf::DecodeOneOf<Progress, SerializedAchievements, SoundSettings>(stream);
}

void SaveFile::Write(const std::filesystem::path& path, const SaveRecord& record, FileCalls& calls) {
    std::vector<std::byte> bytes;
    try {
        bytes = Encode(record);
    } catch (const nrbf::EncodeError& e) {
        throw SaveFileError(path, std::string("cannot encode the ") + std::string(SaveRecordTypeName(record)) + ": " + e.what() +
                                      "; the file is unchanged");
    }
    AtomicFileWriter(calls).Write(path, bytes);
}

std::optional<SaveRecord> SaveFile::Read(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (std::filesystem::is_directory(status)) throw SaveFileError(path, "is a folder, not a save file");
    if (!std::filesystem::exists(status)) return std::nullopt;
    const auto size = std::filesystem::file_size(path, error);
    if (error) throw SaveFileError(path, "cannot read its size: " + error.message());
    // Checked before the buffer is allocated, so a huge file costs no memory.
    if (size > nrbf::DecodeLimits::kMaxStreamSize)
        throw SaveFileError(path, "has " + std::to_string(size) + " bytes, more than the " +
                                      std::to_string(nrbf::DecodeLimits::kMaxStreamSize) + " a save file may have");
    std::vector<std::byte> bytes(size);
    std::ifstream file(path, std::ios::binary);
    if (!file) throw SaveFileError(path, "cannot be opened for reading");
    // The size was taken before the file was opened, so it may have changed since: a shorter file
    // fails the read, and a longer one still has a byte for peek to find. An empty file passes
    // both tests and is left to Decode.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)) ||
        file.peek() != std::ifstream::traits_type::eof())
        throw SaveFileError(path, "cannot be read whole");
    try {
        return Decode(bytes);
    } catch (const nrbf::DecodeError& e) {
        throw SaveFileError(path, e.what());
    }
}

}  // namespace brontovex
