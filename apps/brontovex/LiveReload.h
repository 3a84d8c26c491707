#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "FileWatcher.h"

namespace brontovex {

class PlaySession;

// Restarts the running scene when a file it was loaded from changes (its scene file, prefabs, AI
// graphs: whatever the loader read), so that a designer sees an edit without closing the game.
// The scene is first loaded on the side, with no step of its objects run; only when that succeeds
// does the session make way for a new one with the same seed, which starts the scene from its
// beginning (a scene the game moved on to is loaded straight after the first scene, so that the
// managers the first one keeps across loads are there). A file that no longer loads leaves the session running as it was; the error
// (file, object path, field) is logged and kept for the screen until a reload succeeds. Nothing is
// written: save files and settings are only read again, as at any start.
class LiveReload {
public:
    // Four looks a second at 60 frames.
    static constexpr int kPollEveryFrames = 15;

    enum class Result { Unchanged, Reloaded, Failed };

    explicit LiveReload(int pollEveryFrames = kPollEveryFrames);

    // Called between frames, once a frame. Every pollEveryFrames-th call looks at the files of the
    // session's active scene (following it when the game moved to another) and reloads when one
    // changed; `session` is replaced on success.
    Result Update(std::unique_ptr<PlaySession>& session);
    // Reloads now, changed or not.
    Result Reload(std::unique_ptr<PlaySession>& session);

    // The last reload's failure; empty after a success and before any reload.
    const std::string& error() const { return error_; }
    const std::set<std::filesystem::path>& watchedFiles() const { return watcher_.files(); }

private:
    // Follows the scene the session runs now (it may have moved on to another scene).
    void FollowActiveScene(PlaySession& session);

    int pollEveryFrames_;
    std::int64_t calls_ = 0;
    FileWatcher watcher_;
    std::set<std::filesystem::path> sceneFiles_;
    std::string error_;
};

}  // namespace brontovex
