#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/core/TemporaryFolder.h"

namespace testing_support {

// A fresh folder for one test, removed afterwards, with a helper to write files into it.
class TempFolder {
public:
    const std::filesystem::path& path() const { return folder_.path(); }

    std::filesystem::path Write(const std::string& relative, const std::string& content) const {
        std::filesystem::path file = path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }

private:
    engine::TemporaryFolder folder_{"brontovex-test"};
};

}  // namespace testing_support
