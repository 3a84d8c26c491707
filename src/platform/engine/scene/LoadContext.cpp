#include "platform/engine/scene/LoadContext.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/scene/AssetStore.h"
#include "platform/engine/scene/PathText.h"
#include "platform/engine/scene/SourceFileRecorder.h"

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
    const std::filesystem::path& root = engine_.assetsRoot();
    const std::filesystem::path base = file_.parent_path();
    // A name the file system refuses (too long, say) is simply not beside the file.
    std::error_code unreadable;
    if (std::filesystem::exists(base / path, unreadable)) {
        // A file kept outside the assets (a designer's scratch scene, a test's) may name files
        // in its own folder; nothing names a file outside both.
        if (IsInsideFolder(root, file_)) return ResolveInsideFolder(root, base, path);
        return ResolveInsideFolder(base, base, path);
    }
    // Looked for and not there: a file created there later changes what this load would read.
    SourceFileRecorder::Record(base / path);
    return ResolveInsideFolder(root, root, path);
}

void LoadContext::RecordRead(const std::filesystem::path& file) {
    // Pictures a map names are read by other means than the JSON reader; watch them too.
    SourceFileRecorder::Record(file);
}

GameObject& LoadContext::LoadPrefab(const std::string& path) {
    const std::filesystem::path resolved = ResolveAssetPath(path);
    try {
        return engine_.assets().LoadPrefab(resolved);
    } catch (const SceneDataError& e) {
        throw FieldError("cannot load '" + path + "': " + e.what());
    } catch (const std::filesystem::filesystem_error& e) {
        throw FieldError("cannot load '" + path + "': " + e.code().message());
    }
}

}  // namespace engine
