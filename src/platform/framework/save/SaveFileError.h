#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace framework {

// A save file that could not be written, read or deleted, or whose content is not a save record:
// what() reads "<path>: <reason>", and the reason of a bad stream gives its byte offset.
class SaveFileError : public std::runtime_error {
public:
    SaveFileError(const std::filesystem::path& path, const std::string& reason);

    const std::filesystem::path& path() const { return path_; }
    const std::string& reason() const { return reason_; }

private:
    std::filesystem::path path_;
    std::string reason_;
};

}  // namespace framework
