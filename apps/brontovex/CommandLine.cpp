/*
 * Turns the program's arguments into a CommandLine, or into an exit status when the program should
 * stop. CLI11 writes flags straight into the options, while most options with a value land in
 * local strings first; once parsing succeeds these are converted, combinations are checked, and
 * injected input and advertising values are parsed. Bad input, whether the library or a helper
 * here finds it, travels as a CLI::ParseError to one handler that prints a single line. When a
 * status is returned, the options may be partly filled.
 */
#include "CommandLine.h"

#include <ostream>
#include <stdexcept>

#include <CLI/CLI.hpp>

#include "platform/engine/input/InputBindings.h"
#include "platform/engine/rendering/Renderer.h"

namespace brontovex {

namespace {

// Whole numbers are read as text and checked here, so that an out-of-range value is reported
// with the range rather than as "not a number".
CLI::Validator WholeNumberIn(long low, long high) {
    // CLI11 takes an empty string as "accepted" and any other text as the error message.
    return CLI::Validator(
        [low, high](std::string& value) -> std::string {
            std::size_t used = 0;
            long long number = 0;
            // Stricter than stoll, which skips leading spaces and takes a plus sign: " 7" and "+7"
            // are refused here. "12-3" gets past this line, but stoll stops after 2 of its 4
            // characters and the length test below catches it; a lone "-" makes stoll throw.
            bool isNumber = !value.empty() && value.find_first_not_of("-0123456789") == std::string::npos;
            if (isNumber) {
                try {
                    number = std::stoll(value, &used);
                } catch (const std::out_of_range&) {
                    // Only digits and signs, but too large for a long long, such as twenty nines:
                    // still a number, so the answer names the range.
                    return "value " + value + " is out of range " + std::to_string(low) + ".." + std::to_string(high);
                } catch (const std::exception&) {
                    isNumber = false;
                }
            }
            if (!isNumber || used != value.size()) return "value '" + value + "' is not a whole number";
            if (number < low || number > high)
                return "value " + value + " is out of range " + std::to_string(low) + ".." + std::to_string(high);
            return {};
        },
        "INT in " + std::to_string(low) + ".." + std::to_string(high));
}

// CLI11's messages can span several lines. Newlines become spaces first, so that those at the end
// are trimmed with the other trailing spaces.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n') c = ' ';
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// "WHAT:FROM-TO": WHAT, and the frames into from and to; throws std::invalid_argument.
std::string ParseHeldFrames(const std::string& text, long& from, long& to) {
    // "Left Shift:10-20" has its colon at 10 and its dash at 13, which gives from 10, to 20 and
    // the name "Left Shift". The last colon splits, and the dash is looked for after it, so the
    // part before may hold either character.
    const std::size_t colon = text.rfind(':');
    const std::size_t dash = text.find('-', colon == std::string::npos ? 0 : colon);
    if (colon == std::string::npos || colon == 0 || dash == std::string::npos) throw std::invalid_argument("");
    std::size_t used = 0;
    // stol stops quietly at the first character it cannot read, so `used` is compared with the
    // length: the "1x" of "A:1x-5" is refused. An empty part or an overflow makes stol itself
    // throw, the latter as std::out_of_range, which is why the callers catch std::exception.
    from = std::stol(text.substr(colon + 1, dash - colon - 1), &used);
    if (used != dash - colon - 1) throw std::invalid_argument("");
    to = std::stol(text.substr(dash + 1), &used);
    if (used != text.size() - dash - 1 || from < 0 || to < from) throw std::invalid_argument("");
    return text.substr(0, colon);
}

InjectedKey ParseInjectedKey(const std::string& text) {
    InjectedKey key;
    try {
        key.key = ParseHeldFrames(text, key.from, key.to);
    } catch (const std::exception&) {
        throw CLI::ValidationError("--inject-key", "'" + text + "' is not KEY:FROM-TO (frames, FROM <= TO)");
    }
    // Tested outside the try, so that an unknown name with well-formed frames gets its own message
    // rather than the one about the shape.
    if (!engine::InputBindings::IsKnownKey(key.key))
        throw CLI::ValidationError("--inject-key", "'" + key.key + "' is not a key name (Left, Space, A, Left Shift, ...)");
    return key;
}

InjectedTouch ParseInjectedTouch(const std::string& text) {
    InjectedTouch touch;
    try {
        // "120,45.5:0-30" leaves "120,45.5" here, which the comma splits into x 120 and y 45.5.
        const std::string at = ParseHeldFrames(text, touch.from, touch.to);
        const std::size_t comma = at.find(',');
        if (comma == std::string::npos) throw std::invalid_argument("");
        std::size_t used = 0;
        touch.x = std::stof(at.substr(0, comma), &used);
        if (used != comma) throw std::invalid_argument("");
        touch.y = std::stof(at.substr(comma + 1), &used);
        if (used != at.size() - comma - 1) throw std::invalid_argument("");
        // Written as a negated range so that "nan", which stof accepts, is refused too: its
        // comparisons are all false. The upper bounds are excluded, as the width and height lie
        // one past the last pixel.
        if (!(touch.x >= 0.f && touch.x < static_cast<float>(engine::Renderer::kWidth) && touch.y >= 0.f &&
              touch.y < static_cast<float>(engine::Renderer::kHeight)))
            throw std::invalid_argument("");
    } catch (const std::exception&) {
        throw CLI::ValidationError("--inject-touch",
                                   "'" + text + "' is not X,Y:FROM-TO (a framebuffer pixel, 0..479 and 0..269; frames, FROM <= TO)");
    }
    return touch;
}

}  // namespace

std::optional<int> ParseCommandLine(const std::vector<std::string>& args, CommandLine& options, std::ostream& out, std::ostream& err) {
    CLI::App app{"Brontovex, a side-scrolling platformer.", "brontovex"};
    app.set_version_flag("--version", "brontovex " BRONTOVEX_VERSION, "Print the version and exit");
    app.require_subcommand(0, 1);
    app.footer("Without a command, brontovex plays (brontovex play --help lists its options).");

    PlayOptions& play = options.play;
    CLI::App* playCommand = app.add_subcommand("play", "Play the game: in a window, or headless when there is no display");
    // CLI11 keeps references to these and fills them during the parse, so they have to live until
    // then. The number strings start with text that converts, because they are converted even when
    // the option is not given.
    std::string dataDir, scene, pngDir, contactSheet, record, replay, frames = "0", pngEvery = "1", seed = "1";
    std::vector<std::string> injected, injectedTouches;
    std::map<std::string, std::string> ads;
    playCommand->add_option(
        "--data-dir", dataDir,
        "Folder of saves and settings (default: $BRONTOVEX_DATA_DIR, else $XDG_DATA_HOME/brontovex, else ~/.local/share/brontovex)");
    playCommand->add_option("--scene", scene, "Scene file to play instead of the first scene of the scene list");
    // Kept to ask later whether --frames was given, which the value cannot tell: an explicit 0
    // equals the default.
    const CLI::Option* framesOption =
        playCommand
            ->add_option("--frames", frames,
                         "Frames to run at 60 a second, then quit; 0: until the window closes (headless: 300, with --watch: until stopped)")
            ->check(WholeNumberIn(0, 100'000'000))
            ->capture_default_str();
    playCommand->add_flag("--headless", play.headless, "Run without a window, as fast as possible (chosen when no display opens)");
    playCommand->add_option("--png", pngDir, "Headless: write frames as PNG files into this folder");
    playCommand->add_option("--png-every", pngEvery, "Headless: write every K-th frame")
        ->check(WholeNumberIn(1, 100'000'000))
        ->capture_default_str();
    playCommand->add_option("--contact-sheet", contactSheet,
                            "Headless: write a contact sheet of the run to this PNG file (default with --png: DIR/contact-sheet.png)");
    playCommand->add_option("--record", record, "Write the run (seed, version, every frame's input) to this replay file");
    playCommand->add_option("--replay", replay, "Play a replay file back, then print the hash of the final state");
    playCommand->add_option("--seed", seed, "Seed of the run's random numbers")
        ->check(WholeNumberIn(0, 2'147'483'647))
        ->capture_default_str();
    playCommand->add_flag("--fullscreen", play.fullscreen, "Window: start full screen (F11 or Alt+Enter toggles)");
    // The leading ! makes the flag store false, so giving --no-vsync clears `vsync`.
    playCommand->add_flag("!--no-vsync", play.vsync, "Window: present without waiting for the display's refresh (default: vsync on)");
    constexpr const char* kAllAwake = "Keep every object awake, however far from the view (for checks that sleeping changes nothing)";
    playCommand->add_flag("--all-awake", options.allAwake, kAllAwake);
    playCommand->add_flag("--debug-draw", play.debugDraw,
                          "Start with the debug overlay on: colliders, bounds, arenas, spawn points, AI states, camera dead zone, "
                          "frame times (F3 toggles it in the window)");
    playCommand->add_flag("--watch", play.watch,
                          "Headless: restart the scene when a scene, prefab, map or AI graph file it was loaded from changes, at 60 "
                          "frames a second in real time (the window always does, F5 at once)");
    playCommand->add_option("--inject-key", injected,
                            "Hold KEY from frame FROM to frame TO, as KEY:FROM-TO (repeatable; for automated checks)");
    playCommand->add_option(
        "--inject-touch", injectedTouches,
        "Hold a finger on framebuffer pixel X,Y from frame FROM to frame TO, as X,Y:FROM-TO (repeatable; for automated checks)");
    std::string touchControls = "auto";
    playCommand
        ->add_option("--touch-controls", touchControls, "The on-screen controls: auto (shown while the screen is touched), on or off")
        ->check(CLI::IsMember({"auto", "on", "off"}))
        ->capture_default_str();
    // The values are only collected during the parse and handed to AdsRunOptions afterwards, where
    // its std::invalid_argument can be turned into a CLI error. `name` is captured by value
    // because the lambda runs after this loop has ended.
    for (const char* name : {"--ads-game-id", "--ads-ready-after", "--ads-video-seconds", "--ads-result-seconds", "--ads-results"})
        playCommand->add_option_function<std::string>(
            name, [&ads, name](const std::string& v) { ads[name] = v; }, std::string("Simulated advertising: ") + AdsRunOptions::Usage);

    playCommand->footer(
        "Window keys: F3 debug overlay, F5 reload the scene now, F9 print the object tree as JSON, F12 screenshot into the data "
        "folder's screenshots/, F11 or Alt+Enter full screen.");

    CLI::App* simCommand = app.add_subcommand(
        "sim", "Run a scenario (or a replay file) headless; exit 0, 1 when an expectation failed, 2 when the file is invalid");
    simCommand->add_option("FILE", options.sim.file, "Scenario JSON file, or a replay file written by play --record")->required();
    std::string simDataDir;
    simCommand->add_option("--data-dir", simDataDir,
                           "Folder of saves and settings (default: the scenario's \"dataDir\", else a fresh temporary folder)");
    simCommand->add_flag("--dump-tree", options.sim.dumpTree,
                         "After the last frame, print the running scene's object tree as JSON: {\"frame\":F,\"tree\":...}");
    simCommand->add_flag("--all-awake", options.allAwake, kAllAwake);

    std::vector<std::string> arguments = args;
    // `play` is the command when none is given.
    const bool startsWithCommand = !arguments.empty() && (arguments[0] == "play" || arguments[0] == "sim");
    // These stay without a command, to show the program's own help or version. Only the first
    // argument counts: "--frames 60 --help" becomes "play --frames 60 --help" and prints the help
    // of `play`.
    const bool asksTheProgram = !arguments.empty() && (arguments[0] == "--help" || arguments[0] == "-h" || arguments[0] == "--version");
    if (!startsWithCommand && !asksTheProgram) arguments.insert(arguments.begin(), "play");
    // CLI11's parse of a vector takes arguments from the back, so "play --seed 7" is passed as
    // "7", "--seed", "play".
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
        if (*simCommand) options.command = CommandLine::Command::Sim;
        // Text given by the user has passed WholeNumberIn by now, so these conversions do not
        // throw; the limits also fit a 32-bit long.
        play.frames = std::stol(frames);
        play.pngEvery = std::stol(pngEvery);
        play.seed = std::stoull(seed);
        // An empty string stands for an option that was not given and leaves the optional unset.
        if (!dataDir.empty()) play.dataDir = dataDir;
        // "auto" matches neither branch and leaves the mode at nullopt.
        if (touchControls == "on") play.touchControls = TouchControlsMode::On;
        else if (touchControls == "off") play.touchControls = TouchControlsMode::Off;
        if (!simDataDir.empty()) options.sim.dataDir = simDataDir;
        if (!scene.empty()) play.scene = scene;
        if (!pngDir.empty()) play.pngDir = pngDir;
        // Needs `pngDir` from the line above: "--png out" alone gives out/contact-sheet.png, an
        // explicit path wins, and with neither option no sheet is set.
        if (!contactSheet.empty()) play.contactSheet = contactSheet;
        else if (play.pngDir) play.contactSheet = *play.pngDir / "contact-sheet.png";
        if (!record.empty()) play.record = record;
        if (!replay.empty()) play.replay = replay;
        if (play.record && play.replay) throw CLI::ValidationError("--record", "cannot be combined with --replay");
        // An explicit "--frames 0" is refused as well, since the count of uses is tested and not
        // the value.
        if (play.replay && framesOption->count() > 0)
            throw CLI::ValidationError("--frames", "cannot be combined with --replay, which plays every frame it recorded");
        // A reload starts the scene again, which a recorded run could not reproduce.
        if (play.watch && (play.record || play.replay))
            throw CLI::ValidationError("--watch", "cannot be combined with --record or --replay");
        // Parsed inside the try, so that a ValidationError from either helper reaches the handler
        // below.
        for (const std::string& key : injected) play.injectedKeys.push_back(ParseInjectedKey(key));
        for (const std::string& touch : injectedTouches) play.injectedTouches.push_back(ParseInjectedTouch(touch));
        // The map goes by option name, not by order on the command line, so of several bad values
        // the first by name is reported.
        for (const auto& [name, value] : ads) {
            try {
                play.ads.Take(name, value);
            } catch (const std::invalid_argument& e) {
                // The message names the option already.
                throw CLI::ValidationError(e.what());
            }
        }
    } catch (const CLI::ParseError& e) {
        // --help and --version also arrive as exceptions, with exit code 0; app.exit then prints
        // their text on `out`.
        if (e.get_exit_code() == 0) {
            app.exit(e, out, err);
            return 0;
        }
        // CLI11 has its own nonzero code for each kind of error; they all become 2 here.
        err << "brontovex: " << OneLine(e.what()) << '\n';
        return 2;
    }
    // No status: the caller goes on with `options.command`.
    return std::nullopt;
}

}  // namespace brontovex
