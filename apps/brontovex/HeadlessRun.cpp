#include <filesystem>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "ContactSheet.h"
#include "DataFolderBindings.h"
#include "PlayRun.h"
#include "PlaySession.h"
#include "Replay.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/debug/DebugDraw.h"

namespace brontovex {

namespace {

// The keys and fingers the options hold down in `frame`, in the order they were given.
engine::RawInput InjectedInput(const PlayOptions& options, std::int64_t frame) {
    engine::RawInput raw;
    for (const InjectedKey& key : options.injectedKeys)
        if (frame >= key.from && frame <= key.to) raw.keys.insert(key.key);
    for (const InjectedTouch& touch : options.injectedTouches)
        if (frame >= touch.from && frame <= touch.to) raw.pointers.push_back({touch.x, touch.y});
    return raw;
}

}  // namespace

int RunHeadless(const PlayOptions& options, std::ostream& out, std::ostream& err) {
    try {
        Replay replay;
        if (options.replay) replay = Replay::Load(*options.replay);
        const std::uint64_t seed = options.replay ? replay.seed : options.seed;
        std::optional<std::filesystem::path> scene = options.scene;
        if (options.replay && !replay.scene.empty()) scene = replay.scene;
        const std::int64_t frames = options.replay       ? static_cast<std::int64_t>(replay.frames.size())
                                    : options.frames > 0 ? options.frames
                                                         : 300;

        if (options.dataDir) engine::Application::SetPersistentDataPath(*options.dataDir);
        engine::DebugDraw::SetEnabled(options.debugDraw);
        options.ads.Apply();
        const engine::InputBindings bindings = LoadDataFolderBindings(err);
        PlaySession session(seed, scene);
        if (options.pngDir) std::filesystem::create_directories(*options.pngDir);
        ContactSheet sheet(frames);
        Replay recording{BRONTOVEX_VERSION, seed, scene ? scene->string() : std::string(), {}};

        for (std::int64_t frame = 0; frame < frames && !engine::Application::quitRequested(); ++frame) {
            const engine::InputFrame input =
                options.replay ? replay.frames[static_cast<std::size_t>(frame)] : bindings.Evaluate(InjectedInput(options, frame));
            if (options.record) recording.frames.push_back(input);
            session.Step(input);
            const engine::Image& picture = session.Render();
            if (options.pngDir && frame % options.pngEvery == 0) {
                std::ostringstream name;
                name << "frame-" << std::setw(6) << std::setfill('0') << frame << ".png";
                picture.SavePng(*options.pngDir / name.str());
            }
            if (options.contactSheet && sheet.Wants(frame)) sheet.Add(picture);
        }
        if (options.contactSheet) sheet.Save(*options.contactSheet);
        if (options.record) recording.Save(*options.record);

        out << "played " << session.framesRun() << " frames headless";
        if (options.pngDir) out << "; frames in " << std::filesystem::absolute(*options.pngDir).string();
        if (options.contactSheet) out << "; contact sheet " << std::filesystem::absolute(*options.contactSheet).string();
        out << '\n';
        PrintStateHashIfReplayed(options, session, out);
        return 0;
    } catch (const std::exception& e) {
        err << "brontovex: " << e.what() << '\n';
        return 2;
    }
}

void PrintStateHashIfReplayed(const PlayOptions& options, PlaySession& session, std::ostream& out) {
    if (options.replay || options.record)
        out << "final state hash " << std::hex << std::setw(16) << std::setfill('0') << session.StateHash() << std::dec << '\n';
}

}  // namespace brontovex
