/*
 * Keeps the reasons not to save, one for the whole run and one for each held file. Hold, Release
 * and Refusal normalise paths alike, so "D/./F" and "D/F" share an entry.
 */
#include "platform/framework/save/SavingState.h"

namespace framework {

void SavingState::TurnOff(const std::string& reason) {
    // The first reason stands; later calls do not replace it.
    if (!off_) off_ = reason;
}

// emplace likewise keeps the reason of an earlier hold until Release.
void SavingState::Hold(const std::filesystem::path& file, const std::string& reason) { held_.emplace(file.lexically_normal(), reason); }

void SavingState::Release(const std::filesystem::path& file) { held_.erase(file.lexically_normal()); }

std::optional<std::string> SavingState::Refusal(const std::filesystem::path& file) {
    if (off_) return "saving is off for this run: " + *off_;
    if (auto it = held_.find(file.lexically_normal()); it != held_.end())
        return "not saved: the file could not be read at start (" + it->second + "), and is kept as it is until it reads again";
    return std::nullopt;
}

std::string SavingState::PlayerNotice() {
    if (off_) return "Progress will not be saved: " + *off_;
    if (!held_.empty()) return "Progress will not be saved: the save file could not be read";
    return {};
}

void SavingState::Reset() {
    off_.reset();
    held_.clear();
}

}  // namespace framework
