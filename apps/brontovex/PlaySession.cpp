/*
 * Runs the game one fixed step at a time and draws it on request. The constructor takes the data
 * folder's lock, registers the game's types, clears the input and loads a scene; after that, Step
 * feeds one input frame through the engine. Render and StateHash read the state that the steps
 * left behind. Input is static and so shared by sessions, which is why a new session resets it.
 */
#include "PlaySession.h"

#include <bit>
#include <map>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "game/GameTypes.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/SceneList.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/save/DataFolderLock.h"

namespace brontovex {

namespace {

class Fnv1a {
public:
    void Add(std::string_view bytes) {
        for (const char c : bytes) {
            // Through unsigned char, because a negative char would sign-extend and flip the upper
            // bits of the hash too.
            hash_ ^= static_cast<unsigned char>(c);
            hash_ *= 1099511628211ull;
        }
    }
    // Hashes the bits, not the value, so 0.0 and -0.0 give different results.
    void Add(float v) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }
    void Add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) Add(std::string_view(reinterpret_cast<const char*>(&v) + i, 1));
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

// The data folder is locked by the run's first session until the program ends; the sessions
// after it (a reload) play under the same lock.
void HoldDataFolder() {
    static std::map<std::filesystem::path, std::unique_ptr<framework::DataFolderLock>> held;
    const std::filesystem::path folder = engine::Application::persistentDataPath();
    if (!held.contains(folder)) held.emplace(folder, std::make_unique<framework::DataFolderLock>(folder));
}

}  // namespace

PlaySession::PlaySession(std::uint64_t seed, const std::optional<std::filesystem::path>& scene)
    : seed_(seed), engine_(engine::EngineOptions{seed}), renderer_(engine_.assetsRoot()) {
    HoldDataFolder();
    RegisterAllTypes(engine_.registry());
    engine::Input::Reset();
    if (scene) engine_.scenes().LoadSceneFile(*scene);
    else {
        // Without the check below, front() on an empty list would be undefined.
        const std::vector<std::string> names = engine_.scenes().list().Names();
        if (names.empty()) throw std::runtime_error("the scene list is empty");
        engine_.scenes().LoadSceneNow(names.front());
    }
    startSceneFile_ = engine_.scenes().activeScene().path();
}

void PlaySession::Step(const engine::InputFrame& input) {
    engine::Input::SetFrame(input);
    // The tick reads the frame set above, so SetFrame must come first and EndFrame last.
    engine_.Tick(kFrameTime);
    engine::Input::EndFrame();
    ++framesRun_;
}

const engine::Image& PlaySession::Render() {
    renderer_.Render(engine_, frame_);
    return frame_;
}

std::optional<engine::Vector3> PlaySession::HeroPosition() {
    std::optional<engine::Vector3> position;
    engine_.ForEachActiveObject([&](engine::GameObject& o) {
        if (o.name() == "Hero") position = o.transform().position();
        // True asks for the next object, so the search ends at the first match.
        return !position;
    });
    return position;
}

std::uint64_t PlaySession::StateHash() {
    Fnv1a hash;
    hash.Add(static_cast<std::uint64_t>(framesRun_));
    hash.Add(engine::Time::time());
    // The hash depends on order: the same objects visited in another order give another value.
    engine_.ForEachActiveObject([&](engine::GameObject& object) {
        hash.Add(object.Path());
        const engine::Vector3 p = object.transform().position(), s = object.transform().localScale();
        for (const float v : {p.x, p.y, p.z, object.transform().rotation(), s.x, s.y, s.z}) hash.Add(v);
        return true;
    });
    return hash.value();
}

}  // namespace brontovex
