#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/core/Errors.h"

namespace engine {

// A file that could not be read as a whole regular file: what() reads "<path>: <reason>".
class FileReadError : public EngineError {
public:
    FileReadError(const std::string& shownPath, std::string reason) : EngineError(shownPath + ": " + reason), reason_(std::move(reason)) {}

    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
};

// Reads files that come from outside (level data, bindings, replays): only a regular file, after
// following links, and only up to a limit, so that a device, a pipe or a link to one cannot make
// a read block or grow without bound.
class RegularFile {
public:
    // The whole content of `file`; a FileReadError when it cannot be opened, is not a regular file
    // (a folder, a device, a pipe, a loop of links) or holds more than `maxBytes` bytes. `kind`
    // says what it should have been ("a folder, not a JSON file").
    static std::string Read(const std::filesystem::path& file, std::size_t maxBytes, std::string_view kind = "file");
};

}  // namespace engine
