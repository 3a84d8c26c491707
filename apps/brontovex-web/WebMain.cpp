// The game in a web page. The page script (brontovex-web.js) loads the saved data folder from the
// browser's storage before main runs, then main plays the game at the page's animation frames. A
// page opened with ?check runs nothing by itself, for the browser checks to call the entry points
// below.
#include <emscripten.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "DataFolderBindings.h"
#include "PlayRun.h"
#include "WebGame.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/input/InputBindings.h"
#include "platform/engine/input/OnScreenControl.h"

extern "C" {
// The data folder's mount point, and whether the page wants the game to start.
char* brontovex_page_data_folder();
int brontovex_page_plays();
}

namespace {

std::unique_ptr<brontovex::WebGame> game;
double lastFrameMs = 0.0;

void AnimationFrame() {
    const double now = emscripten_get_now();
    const double seconds = lastFrameMs > 0.0 ? (now - lastFrameMs) / 1000.0 : 0.0;
    lastFrameMs = now;
    try {
        game->Frame(seconds);
    } catch (const std::exception& e) {
        std::cerr << "brontovex: " << e.what() << '\n';
        emscripten_cancel_main_loop();
    }
}

std::string result;

}  // namespace

extern "C" {

// Runs `brontovex play --headless ...` with the arguments of `line` (split at spaces), as the
// desktop program would, and returns what it printed and its exit status; the browser checks run
// the same line on both and compare.
EMSCRIPTEN_KEEPALIVE const char* brontovex_check_command(const char* line) {
    std::vector<std::string> args;
    std::istringstream words(line ? line : "");
    for (std::string word; words >> word;) args.push_back(word);
    std::ostringstream out;
    brontovex::CommandLine options;
    int status = 0;
    if (const std::optional<int> stop = brontovex::ParseCommandLine(args, options, out, out)) status = *stop;
    else if (options.command != brontovex::CommandLine::Command::Play || !options.play.headless) {
        out << "brontovex: the page runs `play --headless` only\n";
        status = 2;
    } else status = brontovex::RunHeadless(options.play, out, out);
    result = out.str() + "exit status " + std::to_string(status) + "\n";
    return result.c_str();
}

// The on-screen controls of the bindings in play, one a line: "NAME LEFT TOP WIDTH HEIGHT" in
// framebuffer pixels, for the checks to touch them where the player sees them.
EMSCRIPTEN_KEEPALIVE const char* brontovex_check_touch_controls() {
    std::ostringstream out;
    std::ostringstream ignored;
    for (const engine::OnScreenControl& control : brontovex::LoadDataFolderBindings(ignored).onScreenControls())
        out << control.name << ' ' << control.left << ' ' << control.top << ' ' << control.width << ' ' << control.height << '\n';
    result = out.str();
    return result.c_str();
}

// Where the hero of the game in play is and how many steps the game has run, "X Y STEPS" (world
// units), or nothing before the game runs or outside a level.
EMSCRIPTEN_KEEPALIVE const char* brontovex_check_hero() {
    result.clear();
    if (game)
        if (const std::optional<engine::Vector3> hero = game->session().HeroPosition())
            result = std::to_string(hero->x) + " " + std::to_string(hero->y) + " " + std::to_string(game->session().framesRun());
    return result.c_str();
}

}  // extern "C"

int main() {
    char* dataFolder = brontovex_page_data_folder();
    engine::Application::SetPersistentDataPath(dataFolder);
    std::free(dataFolder);
    if (!brontovex_page_plays()) return 0;
    try {
        game = std::make_unique<brontovex::WebGame>(std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "brontovex: " << e.what() << '\n';
        return 2;
    }
    emscripten_set_main_loop(AnimationFrame, 0, false);
    return 0;
}
