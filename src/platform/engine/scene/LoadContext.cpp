/*
 * Carries the state of loading one file: the current location for messages, the ids declared so
 * far, and the fix-ups waiting for them. Objects are built and their ids declared first; RunFixups
 * then resolves the references. Codecs throw FieldError without a location, and this class turns
 * it into a SceneDataError that has one.
 */
#include "platform/engine/scene/LoadContext.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/scene/AssetStore.h"
#include "platform/engine/scene/PathText.h"

namespace engine {

LoadContext::LoadContext(std::filesystem::path file, Engine& engine) : file_(std::move(file)), engine_(engine) {}

std::string LoadContext::Location() const {
    std::string where = file_.string();
    if (!objectPath_.empty()) {
        where += ": ";
        for (std::size_t i = 0; i < objectPath_.size(); ++i) where += (i ? "/" : "") + objectPath_[i];
    }
    if (!fieldPath_.empty()) {
        where += ": ";
        for (std::size_t i = 0; i < fieldPath_.size(); ++i) {
            const std::string& segment = fieldPath_[i];
            // An index attaches without a dot: "points", "[2]", "x" become "points[2].x". Segments
            // after the first must not be empty, since front() is read.
            if (i > 0 && segment.front() != '[') where += '.';
            where += segment;
        }
    }
    return where;
}

void LoadContext::Fail(const std::string& reason) const { throw SceneDataError(PrintableText(Location() + ": " + reason)); }

void LoadContext::DeclareId(const std::string& id, GameObject& object) {
    if (!ids_.emplace(id, &object).second) Fail("id '" + id + "' is used twice");
}

GameObject* LoadContext::FindId(const std::string& id) const {
    auto it = ids_.find(id);
    return it == ids_.end() ? nullptr : it->second;
}

// The location is taken now, because the paths will have moved on when the fix-up runs.
void LoadContext::Defer(std::function<void()> fixup) { fixups_.emplace_back(Location(), std::move(fixup)); }

void LoadContext::RunFixups() {
    // Fix-ups may load prefabs, which have fix-ups of their own in their own context.
    for (std::size_t i = 0; i < fixups_.size(); ++i) {
        try {
            fixups_[i].second();
        } catch (const FieldError& e) {
            throw SceneDataError(PrintableText(fixups_[i].first + ": " + e.what()));
        }
    }
    fixups_.clear();
}

std::filesystem::path LoadContext::ResolveAssetPath(const std::string& path) const {
    CheckAssetPathText(path);
    // A name the file system refuses (too long, say) is simply not beside the file.
    std::error_code unreadable;
    std::filesystem::path besideFile = file_.parent_path() / path;
    // A file beside the current one wins over one in the assets folder. If neither exists, the
    // assets path is returned and the failure surfaces when it is loaded.
    if (std::filesystem::exists(besideFile, unreadable)) return besideFile;
    return engine_.assetsRoot() / path;
}

void LoadContext::RecordRead(const std::filesystem::path& file) {
    // Normalised so that "a/./b" and "a/b" count as one file.
    const std::filesystem::path normal = file.lexically_normal();
    if (std::find(filesRead_.begin(), filesRead_.end(), normal) == filesRead_.end()) filesRead_.push_back(normal);
}

GameObject& LoadContext::LoadPrefab(const std::string& path) {
    const std::filesystem::path resolved = ResolveAssetPath(path);
    RecordRead(resolved);
    try {
        return engine_.assets().LoadPrefab(resolved);
    } catch (const SceneDataError& e) {
        // Rethrown as FieldError so that RunFixups can prefix the place of the reference, giving a
        // chain from the outer file to the inner one.
        throw FieldError("cannot load '" + path + "': " + e.what());
    } catch (const std::filesystem::filesystem_error& e) {
        throw FieldError("cannot load '" + path + "': " + e.code().message());
    }
}

}  // namespace engine
