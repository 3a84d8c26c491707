#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace framework {

// A save file that could not be written, read or deleted, or whose content is not a save record:
// what() reads "<path>: <reason>", and the reason of a bad stream gives its byte offset.
class SaveFileError : public std::runtime_error {
public:
    enum class Kind {
        // Could not be written or deleted, or another fault of the folder.
        kOther,
        // There, but could not be read whole (an I/O or permission error, a folder in its place):
        // nothing is known of its content, which must be left as it is.
        kUnreadable,
        // Read whole, and its content is not a save record of the kind asked for.
        kUndecodable,
    };

    SaveFileError(const std::filesystem::path& path, const std::string& reason, Kind kind = Kind::kOther);

    Kind kind() const { return kind_; }

    const std::filesystem::path& path() const { return path_; }
    const std::string& reason() const { return reason_; }

private:
    std::filesystem::path path_;
    std::string reason_;
    Kind kind_;
};

}  // namespace framework
