/*
 * Saves a frame under the first free number by trying to create each file in turn, from 1 upwards.
 * The file is created empty and closed to hold the number, then SavePng opens it by path and fills
 * it. A gap left by a removed screenshot is therefore used again before higher numbers.
 */
#include "platform/engine/rendering/Screenshots.h"

#include <cstdio>
#include <iomanip>
#include <sstream>

#include "platform/engine/core/Application.h"
#include "platform/engine/rendering/RenderingError.h"

namespace engine {

namespace {

constexpr int kMostScreenshots = 9999;

}  // namespace

std::filesystem::path Screenshots::Folder() { return Application::persistentDataPath() / "screenshots"; }

std::filesystem::path Screenshots::Save(const Image& frame) {
    const std::filesystem::path folder = Folder();
    std::error_code error;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(folder, error);
    if (error) throw RenderingError(folder.string() + ": cannot make the folder: " + error.message());
    for (int number = 1; number <= kMostScreenshots; ++number) {
        std::ostringstream name;
        name << "screenshot-" << std::setw(4) << std::setfill('0') << number << ".png";
        std::filesystem::path file = folder / name.str();
        // "x": created here or not at all, so two takes never share a number.
        std::FILE* claimed = std::fopen(file.c_str(), "wbx");
        if (!claimed) {
            // A name already taken moves on to the next number. When the file does not exist, the
            // failure has another cause, such as missing permission, and the search stops.
            if (std::filesystem::exists(file, error)) continue;
            throw RenderingError(file.string() + ": cannot write the file");
        }
        std::fclose(claimed);
        frame.SavePng(file);
        return file;
    }
    throw RenderingError(folder.string() + ": holds " + std::to_string(kMostScreenshots) + " screenshots already; move some away");
}

}  // namespace engine
