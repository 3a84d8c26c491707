/*
 * Turns a save record into plain text, one line per object, so that two readers' results can be
 * compared as strings. CanonicalText dispatches on the record's type to a matching Print overload,
 * and all of them append to one stream. Spacing, member order and number format are therefore part
 * of the contract with the expected texts.
 */
#include "progress/CanonicalText.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace brontovex::testing {
namespace {

const char* Bool(bool value) { return value ? "true" : "false"; }

// The shortest of 7 or 9 significant digits that reads back as the same float.
std::string RoundTrip(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7G", static_cast<double>(value));
    // Seven digits fail for 16777216: they give 1.677722E+07, which reads back as 16777220. Nine
    // digits identify any finite float, so the second attempt prints 16777216.
    if (std::strtof(text, nullptr) != value) std::snprintf(text, sizeof text, "%.9G", static_cast<double>(value));
    return text;
}

void Print(std::ostringstream& out, const Progress& progress) {
    out << "Progress InitialMaximumLives=" << progress.InitialMaximumLives << " InitialCurrentLives=" << progress.InitialCurrentLives
        << " MaximumLives=" << progress.MaximumLives << " CurrentLives=" << progress.CurrentLives
        << " HasBeatenGame=" << Bool(progress.HasBeatenGame) << " AdState=" << static_cast<int>(progress.AdState) << "\n";
    // A null list and an empty one are different records; the empty one prints as "Scenes 0".
    if (!progress.Scenes) {
        out << "Scenes null\n";
        return;
    }
    out << "Scenes " << progress.Scenes->size() << "\n";
    for (const auto& scene : *progress.Scenes) {
        // A null entry keeps its own line, so the lines still match the count above.
        if (!scene) {
            out << "  null\n";
            continue;
        }
        out << "  SceneName=\"" << scene->SceneName << "\" LevelComplete=" << Bool(scene->LevelComplete)
            << " LevelUnlocked=" << Bool(scene->LevelUnlocked) << " CollectedStars=[";
        for (std::size_t i = 0; i < scene->CollectedStars.size(); ++i) out << (i > 0 ? "," : "") << Bool(scene->CollectedStars[i]);
        out << "]\n";
    }
}

void Print(std::ostringstream& out, const SerializedAchievements& achievements) {
    if (!achievements.Achievements) {
        out << "Achievements null\n";
        return;
    }
    out << "Achievements " << achievements.Achievements->size() << "\n";
    for (const auto& achievement : *achievements.Achievements)
        out << "  AchievementID=\"" << achievement.AchievementID << "\" UnlockedStatus=" << Bool(achievement.UnlockedStatus)
            << " ProgressCurrent=" << achievement.ProgressCurrent << "\n";
}

void Print(std::ostringstream& out, const SoundSettings& settings) {
    out << "SoundSettings MusicOn=" << Bool(settings.MusicOn) << " MusicVolume=" << RoundTrip(settings.MusicVolume)
        << " SfxOn=" << Bool(settings.SfxOn) << " SfxVolume=" << RoundTrip(settings.SfxVolume) << "\n";
}

}  // namespace

std::string CanonicalText(const SaveRecord& record) {
    std::ostringstream out;
    // The variant picks the overload at compile time, so a new record type needs its own Print
    // before this builds.
    std::visit([&](const auto& root) { Print(out, root); }, record);
    return out.str();
}

}  // namespace brontovex::testing
