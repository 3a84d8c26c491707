// The game. `brontovex play` (the default) plays it; `brontovex sim FILE` runs a scenario or a
// replay headless.
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "PlayRun.h"
#include "PlaySession.h"
#include "Replay.h"
#include "StartClock.h"
#include "game/GameTypes.h"
#include "platform/engine/core/ActiveRegion.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/TemporaryFolder.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scenario/ScenarioContext.h"
#include "platform/engine/scenario/ScenarioExtensions.h"
#include "platform/engine/scenario/ScenarioRunner.h"
#include "platform/engine/scene/ObjectTreeJson.h"

namespace {

int RunReplay(const brontovex::SimOptions& sim) {
    brontovex::PlayOptions replay;
    replay.headless = true;
    replay.replay = sim.file;
    replay.dumpTree = sim.dumpTree;
    // A scripted run never touches the player's own saves.
    std::optional<engine::TemporaryFolder> temporary;
    replay.dataDir = sim.dataDir ? *sim.dataDir : temporary.emplace("brontovex-sim").path();
    return brontovex::RunHeadless(replay, std::cout, std::cerr);
}

int RunSim(const brontovex::SimOptions& sim) {
    if (brontovex::Replay::IsReplayFile(sim.file)) return RunReplay(sim);
    engine::ScenarioExtensions extensions;
    brontovex::RegisterAllScenarioSteps(extensions);
    if (sim.dumpTree)
        extensions.AddFinisher([](engine::ScenarioContext& context) {
            context.Emit({{"tree", engine::ObjectTreeJson::Write(context.engine())}});
        });
    engine::Input::Reset();
    const engine::ScenarioRunner runner(extensions, brontovex::RegisterAllTypes);
    std::ostringstream errors;
    const int status = runner.Run(sim.file, std::cout, errors, sim.dataDir);
    std::istringstream lines(errors.str());
    for (std::string line; std::getline(lines, line);) std::cerr << "brontovex: " << line << '\n';
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    (void)brontovex::MillisecondsSinceStart();
    const std::vector<std::string> args(argv + 1, argv + argc);
    brontovex::CommandLine options;
    if (const std::optional<int> status = brontovex::ParseCommandLine(args, options, std::cout, std::cerr)) return *status;
    engine::ActiveRegion::SetEnabled(!options.allAwake);
    if (options.command == brontovex::CommandLine::Command::Sim) return RunSim(options.sim);
    // A player sees what went wrong; the engine's running notes stay out of the way unless a
    // designer may be editing the scene (the window's live reload, --watch), whose reports they are.
    const brontovex::PlayOptions& play = options.play;
    const bool designing = play.watch || (!play.headless && !play.record && !play.replay);
    if (!designing)
        engine::Log::SetSink([](engine::LogLevel level, std::string_view text) {
            if (level != engine::LogLevel::Info) std::cerr << '[' << engine::ToString(level) << "] " << text << '\n';
        });
    return brontovex::RunPlay(options.play, std::cout, std::cerr);
}
