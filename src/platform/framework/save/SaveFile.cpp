/*
 * Moves whole byte streams between memory and disk. Writing is handed to AtomicFileWriter; reading
 * checks the file step by step and returns either all its bytes, nothing when it is absent, or an
 * error whose kind tells whether the file may be judged by its content.
 */
#include "platform/framework/save/SaveFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/framework/save/AtomicFileWriter.h"
#include "platform/serialization/DecodeLimits.h"

namespace framework {

void SaveFile::WriteStream(const std::filesystem::path& path, std::span<const std::byte> stream, FileCalls& calls) {
    AtomicFileWriter(calls).Write(path, stream);
}

std::optional<std::vector<std::byte>> SaveFile::ReadStream(const std::filesystem::path& path) {
    constexpr auto kUnreadable = SaveFileError::Kind::kUnreadable;
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // A missing file is let through here, so that the exists test below can turn it into an empty
    // result.
    if (error && error != std::errc::no_such_file_or_directory)
        throw SaveFileError(path, "cannot be looked at: " + error.message(), kUnreadable);
    if (std::filesystem::is_directory(status)) throw SaveFileError(path, "is a folder, not a save file", kUnreadable);
    if (!std::filesystem::exists(status)) return std::nullopt;
    const auto size = std::filesystem::file_size(path, error);
    if (error) throw SaveFileError(path, "cannot read its size: " + error.message(), kUnreadable);
    // Tested before the buffer is allocated, so an oversized file costs no memory.
    if (size > nrbf::DecodeLimits::kMaxStreamSize)
        throw SaveFileError(path,
                            "has " + std::to_string(size) + " bytes, more than the " + std::to_string(nrbf::DecodeLimits::kMaxStreamSize) +
                                " a save file may have",
                            SaveFileError::Kind::kUndecodable);
    std::vector<std::byte> bytes(size);
    std::ifstream file(path, std::ios::binary);
    if (!file) throw SaveFileError(path, "cannot be opened for reading: " + std::string(std::strerror(errno)), kUnreadable);
    // A file that shrank after its size was taken fails the read, and one that grew leaves a byte
    // for peek to find. An empty file passes and gives an empty vector.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)) ||
        file.peek() != std::ifstream::traits_type::eof())
        throw SaveFileError(path, "cannot be read whole", kUnreadable);
    return bytes;
}

}  // namespace framework
