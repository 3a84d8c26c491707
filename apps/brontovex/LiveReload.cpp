#include "LiveReload.h"

#include <exception>
#include <filesystem>

#include "PlaySession.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/SceneLoader.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/SourceFileRecorder.h"

namespace brontovex {

LiveReload::LiveReload(int pollEveryFrames) : pollEveryFrames_(pollEveryFrames < 1 ? 1 : pollEveryFrames) {}

LiveReload::Result LiveReload::Update(std::unique_ptr<PlaySession>& session) {
    if (calls_++ % pollEveryFrames_ != 0) return Result::Unchanged;
    FollowActiveScene(*session);
    if (!watcher_.Changed()) return Result::Unchanged;
    return Reload(session);
}

LiveReload::Result LiveReload::Reload(std::unique_ptr<PlaySession>& session) {
    const std::filesystem::path sceneFile = session->engine().scenes().activeScene().path();
    if (sceneFile.empty()) return Result::Unchanged;
    const std::filesystem::path startFile = session->startSceneFile();
    const std::uint64_t seed = session->seed();
    std::set<std::filesystem::path> readOnTheSide;
    try {
        // A second engine sharing the registry, so the check reads every prefab afresh; it is
        // gone before the session is, as engines end in the reverse order of their start.
        engine::Engine probe(engine::EngineOptions{
            .seed = seed, .assetsRoot = session->engine().assetsRoot(), .registry = session->engine().sharedRegistry()});
        engine::SourceFileRecorder recorder;
        try {
            (void)engine::SceneLoader::LoadSceneFile(sceneFile, probe);
            if (startFile != sceneFile) (void)engine::SceneLoader::LoadSceneFile(startFile, probe);
        } catch (...) {
            readOnTheSide = recorder.files();
            throw;
        }
    } catch (const std::exception& e) {
        error_ = std::string("reload failed, the scene runs on: ") + e.what();
        engine::Log::Error(error_);
        // Also watch what the failed load read, so that fixing a newly named file retries.
        std::set<std::filesystem::path> files = sceneFiles_;
        files.insert(readOnTheSide.begin(), readOnTheSide.end());
        watcher_.Watch(files);
        return Result::Failed;
    }
    session.reset();
    // A scene reached from another starts where the game began, so that what the first scene
    // keeps across scene loads (the game and sound managers) is there as it was; no frame runs
    // in between.
    session = std::make_unique<PlaySession>(seed, startFile);
    if (sceneFile != startFile) session->engine().scenes().LoadSceneFile(sceneFile);
    error_.clear();
    sceneFiles_.clear();
    FollowActiveScene(*session);
    engine::Log::Info("reloaded " + sceneFile.string());
    return Result::Reloaded;
}

void LiveReload::FollowActiveScene(PlaySession& session) {
    const std::set<std::filesystem::path>& files = session.engine().scenes().activeScene().sourceFiles();
    if (files == sceneFiles_) return;
    sceneFiles_ = files;
    watcher_.Watch(files);
}

}  // namespace brontovex
