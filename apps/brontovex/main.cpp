// The game. `brontovex sim SCENARIO.json` runs a scripted session; otherwise the game plays.
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "DemoRun.h"
#include "game/GameTypes.h"
#include "platform/engine/scenario/ScenarioExtensions.h"
#include "platform/engine/scenario/ScenarioRunner.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "sim") {
        if (args.size() != 2) {
            std::cerr << "usage: brontovex sim SCENARIO.json\n";
            return 2;
        }
        engine::ScenarioExtensions extensions;
        brontovex::RegisterAllScenarioSteps(extensions);
        const engine::ScenarioRunner runner(extensions, brontovex::RegisterAllTypes);
        return runner.Run(args[1], std::cout, std::cerr);
    }
    brontovex::CommandLine options;
    std::string error;
    if (!brontovex::ParseCommandLine(args, options, error)) {
        std::cerr << error << "\n" << brontovex::kUsage;
        return 2;
    }
    if (options.help) {
        std::cout << brontovex::kUsage;
        return 0;
    }
    return brontovex::RunDemo(options, std::cout, std::cerr);
}
