/*
 * Plays a session without a window, from injected or replayed input, and writes what the options
 * ask for. Settings are applied first, then the bindings are loaded and the session is made. Each
 * turn of the loop picks an input, steps, renders, and offers the picture to the PNG files and the
 * contact sheet. The sheet, the recording and the closing lines come after the loop, so an
 * exception before then means exit code 2 without them, though PNG files already saved remain.
 */
#include <chrono>
#include <filesystem>
#include <iomanip>
#include <limits>
#include <ostream>
#include <sstream>
#include <thread>

#include "ContactSheet.h"
#include "DataFolderBindings.h"
#include "DesignerTools.h"
#include "PlayRun.h"
#include "PlaySession.h"
#include "Replay.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/debug/DebugDraw.h"
#include "platform/engine/scene/ObjectTreeJson.h"

namespace brontovex {

namespace {

// The keys and fingers the options hold down in `frame`, in the order they were given.
engine::RawInput InjectedInput(const PlayOptions& options, std::int64_t frame) {
    engine::RawInput raw;
    // Both ends of a range count: from 10 to 12 holds the key for three frames.
    for (const InjectedKey& key : options.injectedKeys)
        if (frame >= key.from && frame <= key.to) raw.keys.insert(key.key);
    for (const InjectedTouch& touch : options.injectedTouches)
        if (frame >= touch.from && frame <= touch.to) raw.pointers.emplace_back(touch.x, touch.y);
    return raw;
}

}  // namespace

int RunHeadless(const PlayOptions& options, std::ostream& out, std::ostream& err) {
    try {
        Replay replay;
        if (options.replay) replay = Replay::Load(*options.replay);
        const std::uint64_t seed = options.replay ? replay.seed : options.seed;
        std::optional<std::filesystem::path> scene = options.scene;
        // The replay's scene wins only when it names one; otherwise the scene from the options
        // stands.
        if (options.replay && !replay.scene.empty()) scene = replay.scene;
        // A replay's length comes before a requested count. A watching run without a count goes on
        // until a quit is requested, and any other run gets 300 frames, five seconds of play.
        const std::int64_t frames = options.replay       ? static_cast<std::int64_t>(replay.frames.size())
                                    : options.frames > 0 ? options.frames
                                    : options.watch      ? std::numeric_limits<std::int64_t>::max()
                                                         : 300;

        // The data folder must be set before LoadDataFolderBindings looks for its file there.
        if (options.dataDir) engine::Application::SetPersistentDataPath(*options.dataDir);
        engine::DebugDraw::SetEnabled(options.debugDraw);
        options.ads.Apply();
        TouchControlsSwitch::SetPlayerMode(options.touchControls);
        const engine::InputBindings bindings = LoadDataFolderBindings(err);
        auto session = std::make_unique<PlaySession>(seed, scene);
        DesignerTools tools(options.watch, session->engine().assetsRoot(), out);
        if (options.pngDir) std::filesystem::create_directories(*options.pngDir);
        ContactSheet sheet(frames);
        // A run without a chosen scene is recorded with an empty name, which the choice above
        // reads as no scene given.
        Replay recording{BRONTOVEX_VERSION, seed, scene ? scene->string() : std::string(), {}};

        std::int64_t played = 0;
        // The sleeps of a watching run are all measured from this one moment, so a slow frame does
        // not push back the later ones: frame 59 ends 60 frame times after the start.
        const auto started = std::chrono::steady_clock::now();
        for (std::int64_t frame = 0; frame < frames && !engine::Application::quitRequested(); ++frame, ++played) {
            // Replayed frames are already evaluated input and go past the bindings, so a changed
            // bindings file does not alter a replay.
            const engine::InputFrame input =
                options.replay ? replay.frames[static_cast<std::size_t>(frame)] : bindings.Evaluate(InjectedInput(options, frame));
            if (options.record) recording.frames.push_back(input);
            tools.Step(session, input);
            // Step may have replaced the session, so it is reached through the pointer on each
            // turn and no reference to it is kept.
            const engine::Image& picture = tools.Render(*session);
            if (options.pngDir && frame % options.pngEvery == 0) {
                std::ostringstream name;
                // Six padded digits keep the files in frame order when sorted by name: frame 20
                // becomes frame-000020.png.
                name << "frame-" << std::setw(6) << std::setfill('0') << frame << ".png";
                picture.SavePng(*options.pngDir / name.str());
            }
            if (options.contactSheet && sheet.Wants(frame)) sheet.Add(picture);
            // Edits are made in real time, so a watching run keeps to 60 frames a second.
            if (options.watch)
                std::this_thread::sleep_until(started +
                                              std::chrono::duration<double>(static_cast<double>(frame + 1) * PlaySession::kFrameTime));
        }
        if (options.contactSheet) sheet.Save(*options.contactSheet);
        if (options.record) recording.Save(*options.record);

        out << "played " << played << " frames headless";
        // A reload brings a new session with its own count: after 250 frames with the last reload
        // at 100, this adds 150.
        if (options.watch && played != session->framesRun()) out << " (" << session->framesRun() << " since the last reload)";
        if (options.pngDir) out << "; frames in " << std::filesystem::absolute(*options.pngDir).string();
        if (options.contactSheet) out << "; contact sheet " << std::filesystem::absolute(*options.contactSheet).string();
        out << '\n';
        PrintStateHashIfReplayed(options, *session, out);
        if (options.dumpTree) out << nlohmann::ordered_json{{"tree", engine::ObjectTreeJson::Write(session->engine())}}.dump() << '\n';
        return 0;
    } catch (const std::exception& e) {
        err << "brontovex: " << e.what() << '\n';
        return 2;
    }
}

void PrintStateHashIfReplayed(const PlayOptions& options, PlaySession& session, std::ostream& out) {
    // Padding to 16 digits keeps leading zeros, so 0x1a ends in 1a after fourteen zeros and lines
    // from two runs compare directly. std::dec returns the stream to decimal for later numbers.
    if (options.replay || options.record)
        out << "final state hash " << std::hex << std::setw(16) << std::setfill('0') << session.StateHash() << std::dec << '\n';
}

}  // namespace brontovex
