/*
 * Feeds argument lists to ParseCommandLine and checks what comes back from the same call: an
 * optional status, the filled-in CommandLine and the text on the two output streams. Every test
 * goes through Parse, which bundles these results into a Parsed. An empty status goes with
 * accepted arguments, 0 with help and 2 with a rejected argument. The later tests pin exact
 * wording, so a change to the help or to an error message has to be made here as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "CommandLine.h"

namespace brontovex {
namespace {

using ::testing::HasSubstr;

// The results of one parse, kept together so that a test can print err when the status is not the
// one it expected.
struct Parsed {
    std::optional<int> status;
    CommandLine options;
    std::string out, err;
};

// The arguments start after the program name, so the first is already an option or a command word.
// Options and streams are new on each call, so nothing carries over from one parse to the next.
Parsed Parse(const std::vector<std::string>& args) {
    Parsed p;
    std::ostringstream out, err;
    p.status = ParseCommandLine(args, p.options, out, err);
    p.out = out.str();
    p.err = err.str();
    return p;
}

TEST(CommandLineTest, PlayIsTheDefaultAndTakesBothValueSpellings) {
    const Parsed p = Parse({"--frames=10", "--png", "out", "--png-every", "5", "--headless"});
    ASSERT_FALSE(p.status) << p.err;
    EXPECT_EQ(p.options.command, CommandLine::Command::Play);
    EXPECT_EQ(p.options.play.frames, 10);
    EXPECT_EQ(p.options.play.pngEvery, 5);
    EXPECT_TRUE(p.options.play.headless);
    // No sheet path was passed: it is derived from the folder given to --png, so "out" gives
    // out/contact-sheet.png.
    EXPECT_EQ(p.options.play.contactSheet, std::filesystem::path("out/contact-sheet.png"));
    const Parsed sim = Parse({"sim", "a.json"});
    ASSERT_FALSE(sim.status);
    EXPECT_EQ(sim.options.command, CommandLine::Command::Sim);
    EXPECT_EQ(sim.options.sim.file, "a.json");
}

TEST(CommandLineTest, TheDesignerToolsAreAskedForByFlagsAndTheirKeysAreInTheHelp) {
    const Parsed play = Parse({"--headless", "--watch", "--debug-draw"});
    ASSERT_FALSE(play.status) << play.err;
    EXPECT_TRUE(play.options.play.watch);
    EXPECT_TRUE(play.options.play.debugDraw);
    // Without the flag it has to stay off; the checks above would also pass if watch were simply
    // on by default.
    EXPECT_FALSE(Parse({"--headless"}).options.play.watch);
    const Parsed sim = Parse({"sim", "a.json", "--dump-tree"});
    ASSERT_FALSE(sim.status) << sim.err;
    EXPECT_TRUE(sim.options.sim.dumpTree);
    EXPECT_THAT(Parse({"play", "--help"}).out, HasSubstr("F3 debug overlay, F5 reload the scene now, F9 print the object tree"));
}

TEST(CommandLineTest, TheTouchControlsAreForcedOnOrOffAndASimNamesItsDataFolder) {
    const struct {
        std::vector<std::string> args;
        // Empty means that nothing is forced, so leaving the option out and asking for "auto" must
        // give the same result.
        std::optional<TouchControlsMode> expected;
    } cases[] = {
        {{}, std::nullopt},
        {{"--touch-controls", "auto"}, std::nullopt},
        {{"--touch-controls", "on"}, TouchControlsMode::On},
        {{"--touch-controls=off"}, TouchControlsMode::Off},
    };
    for (const auto& c : cases) {
        const Parsed p = Parse(c.args);
        ASSERT_FALSE(p.status) << p.err;
        // The first case has no arguments, and back() on an empty vector is undefined, hence the
        // fallback label.
        EXPECT_EQ(p.options.play.touchControls, c.expected) << (c.args.empty() ? "none" : c.args.back());
    }
    EXPECT_EQ(Parse({"--touch-controls", "sometimes"}).status, 2);
    EXPECT_EQ(Parse({"sim", "a.json", "--data-dir", "d"}).options.sim.dataDir, std::filesystem::path("d"));
    // Left out, the folder stays an empty optional instead of becoming an empty path.
    EXPECT_FALSE(Parse({"sim", "a.json"}).options.sim.dataDir);
}

TEST(CommandLineTest, InjectedKeysAndTouchesHoldFromFrameToFrame) {
    // A key name may hold a space: "Left Shift:3-9" splits into the name, 3 and 9. A repeated
    // --inject-touch adds an entry and does not replace the one before it. The range 4-4 and the
    // position 0,0 are accepted as limit cases.
    const Parsed p = Parse({"--inject-key", "Left Shift:3-9", "--inject-touch", "112.5,230:10-150", "--inject-touch", "0,0:4-4"});
    ASSERT_FALSE(p.status) << p.err;
    // Asserted, not just expected, because the lines below index into the vector.
    ASSERT_EQ(p.options.play.injectedKeys.size(), 1u);
    EXPECT_EQ(p.options.play.injectedKeys[0].key, "Left Shift");
    EXPECT_EQ(p.options.play.injectedKeys[0].from, 3);
    EXPECT_EQ(p.options.play.injectedKeys[0].to, 9);
    ASSERT_EQ(p.options.play.injectedTouches.size(), 2u);
    const InjectedTouch& touch = p.options.play.injectedTouches[0];
    // 112.5 and 230 have exact float values, so plain equality works without a tolerance.
    EXPECT_EQ((std::array{touch.x, touch.y}), (std::array{112.5f, 230.f}));
    // The L suffix matters: std::array deduces its element type, and only arrays of the same type
    // compare.
    EXPECT_EQ((std::array{touch.from, touch.to}), (std::array{10L, 150L}));
}

TEST(CommandLineTest, HelpAtEveryLevelDescribesTheOptionsAndTheirDefaults) {
    const Parsed top = Parse({"--help"});
    EXPECT_EQ(top.status, 0);
    EXPECT_THAT(top.out, HasSubstr("sim"));
    const Parsed play = Parse({"play", "--help"});
    EXPECT_EQ(play.status, 0);
    EXPECT_THAT(play.out, HasSubstr("--png-every"));
    // The generated help shows the accepted range and then, after the equals sign, the default of
    // 1.
    EXPECT_THAT(play.out, HasSubstr("--png-every TEXT:INT in 1..100000000=1"));
    const Parsed sim = Parse({"sim", "--help"});
    EXPECT_EQ(sim.status, 0);
    EXPECT_THAT(sim.out, HasSubstr("Scenario JSON file"));
    // The two strings are joined by the preprocessor's literal concatenation, so BRONTOVEX_VERSION
    // has to be a string literal.
    EXPECT_THAT(Parse({"--version"}).out, HasSubstr("brontovex " BRONTOVEX_VERSION));
}

TEST(CommandLineTest, ABadArgumentIsOneLineNamingTheProgramAndTheRange) {
    // Messages that end in a newline pin the whole end of the line, the others only its beginning.
    // Twenty nines do not fit in 64 bits, yet must be reported as out of range and not as text
    // that is no number. A reversed range such as 9-3 is refused, and --watch is the option blamed
    // whichever side of --replay it stands on.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--frames", "99999999999999999999"}, "brontovex: --frames: value 99999999999999999999 is out of range 0..100000000\n"},
        {{"--frames", "-1"}, "brontovex: --frames: value -1 is out of range 0..100000000\n"},
        {{"--png-every=0"}, "brontovex: --png-every: value 0 is out of range 1..100000000\n"},
        {{"--frames", "ten"}, "brontovex: --frames: value 'ten' is not a whole number\n"},
        {{"--record", "a", "--replay", "b"}, "brontovex: --record: cannot be combined with --replay\n"},
        {{"--watch", "--record", "a"}, "brontovex: --watch: cannot be combined with --record or --replay\n"},
        {{"--replay", "b", "--watch"}, "brontovex: --watch: cannot be combined with --record or --replay\n"},
        {{"--inject-key", "Right:9-3"}, "brontovex: --inject-key: 'Right:9-3' is not KEY:FROM-TO"},
        {{"--inject-touch", "480,10:1-2"}, "brontovex: --inject-touch: '480,10:1-2' is not X,Y:FROM-TO"},
        {{"--inject-touch", "10:1-2"}, "brontovex: --inject-touch: '10:1-2' is not X,Y:FROM-TO"},
        {{"--inject-touch", "10,5x:1-2"}, "brontovex: --inject-touch: '10,5x:1-2' is not X,Y:FROM-TO"},
        {{"--inject-touch", "nan,5:1-2"}, "brontovex: --inject-touch: 'nan,5:1-2' is not X,Y:FROM-TO"},
        {{"--inject-key", "Foo:1-2"}, "brontovex: --inject-key: 'Foo' is not a key name"},
        {{"--replay", "b", "--frames", "10"}, "brontovex: --frames: cannot be combined with --replay"},
        {{"--ads-game-id", "12"}, "brontovex: --ads-game-id: expected 7 decimal digits, got '12'\n"},
        {{"sim"}, "brontovex: FILE is required\n"},
    };
    for (const auto& c : cases) {
        const Parsed p = Parse(c.args);
        EXPECT_EQ(p.status, 2) << c.args[0];
        EXPECT_THAT(p.err, HasSubstr(c.message));
        // One newline in all means that no usage text or second error follows the message.
        EXPECT_EQ(std::count(p.err.begin(), p.err.end(), '\n'), 1) << p.err;
        // Both searches agree when the text occurs once, and also when it is absent:
        // "--png-every=0" is looked for as a whole, while its message has the name without the
        // value, so both give npos.
        EXPECT_EQ(p.err.find(c.args[0]), p.err.rfind(c.args[0])) << "the option is named once: " << p.err;
    }
}

}  // namespace
}  // namespace brontovex
