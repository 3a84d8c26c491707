#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/framework/save/FileCalls.h"
#include "platform/framework/save/SaveFileError.h"
#include "platform/serialization/Codec.h"
#include "platform/serialization/EncodeError.h"
#include "platform/serialization/TypeIdentity.h"

namespace framework {

// A save file as a whole: one record encoded as the binary object-graph format, written with
// AtomicFileWriter, and read back strictly. Every failure is a SaveFileError naming the file.
class SaveFile {
public:
    // Encodes the record and replaces the file's content with it; the folder must exist. Nothing
    // is written when the record cannot be encoded.
    template <nrbf::SavedClass Root>
    static void Write(const std::filesystem::path& path, const Root& record, FileCalls& calls = FileCalls::System());
    // The record in the file, one of `Roots` recognised by the members of its root, or nothing
    // when there is no such file.
    template <nrbf::SavedClass... Roots>
    static std::optional<std::variant<Roots...>> Read(const std::filesystem::path& path);

    // Replaces the file's content with the stream.
    static void WriteStream(const std::filesystem::path& path, std::span<const std::byte> stream, FileCalls& calls = FileCalls::System());
    // The file's bytes, or nothing when there is no such file. A folder or a file that cannot be
    // read whole is a SaveFileError of kind kUnreadable; one larger than any stream the decoder
    // accepts, of kind kUndecodable.
    static std::optional<std::vector<std::byte>> ReadStream(const std::filesystem::path& path);
};

template <nrbf::SavedClass Root>
void SaveFile::Write(const std::filesystem::path& path, const Root& record, FileCalls& calls) {
    std::vector<std::byte> stream;
    try {
        stream = nrbf::Encode(record);
    } catch (const nrbf::EncodeError& e) {
        throw SaveFileError(
            path, "cannot encode the " + std::string(nrbf::TypeIdentity<Root>::name) + ": " + e.what() + "; the file is unchanged");
    }
    WriteStream(path, stream, calls);
}

template <nrbf::SavedClass... Roots>
std::optional<std::variant<Roots...>> SaveFile::Read(const std::filesystem::path& path) {
    const std::optional<std::vector<std::byte>> stream = ReadStream(path);
    if (!stream) return std::nullopt;
    try {
        return nrbf::DecodeOneOf<Roots...>(*stream);
    } catch (const nrbf::DecodeError& e) {
        throw SaveFileError(path, e.what(), SaveFileError::Kind::kUndecodable);
    }
}

}  // namespace framework
