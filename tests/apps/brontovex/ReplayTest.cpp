/*
 * Checks that a run is fully determined by its seed, scene and input frames, and that a saved
 * replay keeps all of them. One test records random input, plays it from memory and from the file
 * and compares the hashes of the final states. The other feeds faulty files to the loader and
 * checks the message of each exception.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "PlaySession.h"
#include "Replay.h"
#include "platform/engine/core/Application.h"
#include "support/TempFolder.h"

namespace brontovex {
namespace {

using ::testing::HasSubstr;

// Plays the replay's scene with its input and returns the final state's hash.
std::uint64_t PlayBack(const Replay& replay) {
    PlaySession session(replay.seed, std::filesystem::path(replay.scene));
    for (const engine::InputFrame& input : replay.frames) session.Step(input);
    return session.StateHash();
}

Replay RandomRun(int frames) {
    // The engine's sequence is fixed by the standard, and remainders are used instead of the
    // library's distributions, whose results differ between implementations. The same frames
    // therefore come out everywhere.
    std::mt19937 random(7);
    // The demo scene, where moving changes the state (the start screen ignores it).
    Replay replay{BRONTOVEX_VERSION, 3, (engine::Application::assetsRoot() / "scenes/demo.json").string(), {}};
    // Declared outside the loop so that every value is held until it is next drawn, on average for
    // eight frames, much as a player holds a button.
    engine::InputFrame input;
    for (int i = 0; i < frames; ++i) {
        if (random() % 8 == 0) input.held = random() % 64;
        // 0..200 becomes -100..100 and then -1..1. The cast to int comes before the subtraction,
        // which would wrap round in unsigned arithmetic.
        if (random() % 8 == 0) input.SetAxis(engine::InputAxis::MoveX, static_cast<float>(static_cast<int>(random() % 201) - 100) / 100.f);
        if (random() % 8 == 0)
            input.pointer = random() % 2
                                ? std::nullopt
                                : std::optional(engine::Vector2{static_cast<float>(random() % 480), static_cast<float>(random() % 270)});
        replay.frames.push_back(input);
    }
    return replay;
}

TEST(ReplayTest, ARecordedRunPlaysBackToTheSameHashAndAOneFrameChangeDoesNot) {
    const testing_support::TempFolder folder;
    const Replay recorded = RandomRun(240);
    recorded.Save(folder.path() / "run.replay");
    const Replay loaded = Replay::Load(folder.path() / "run.replay");
    EXPECT_EQ(loaded.frames, recorded.frames);
    const std::uint64_t hash = PlayBack(recorded);
    EXPECT_EQ(PlayBack(loaded), hash);
    Replay changed = loaded;
    // Pushes the axis to the far side of its present value, so the frame is certain to differ. At
    // frame 100 of 240 the change has 139 more frames in which to spread.
    changed.frames[100].SetAxis(engine::InputAxis::MoveX, changed.frames[100].Axis(engine::InputAxis::MoveX) > 0.f ? -1.f : 1.f);
    EXPECT_NE(PlayBack(changed), hash);
}

TEST(ReplayTest, ABadOrForeignReplayIsRefusedNamingTheFileAndTheFault) {
    const testing_support::TempFolder folder;
    // Where a case is about the seed or a frame, it carries the current version, as a foreign one
    // would be refused for that first.
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"format":"brontovex-replay","version":"0.9.0","seed":1,"scene":"","frames":[]})",
         "recorded by version 0.9.0, this is version " BRONTOVEX_VERSION},
        {R"({"format":"brontovex-replay","version":")" BRONTOVEX_VERSION R"(","seed":1,"scene":"","frames":[[0,0,0,0]]})",
         "frames[0]: expected [held, moveX"},
        {R"({"format":"brontovex-replay","version":")" BRONTOVEX_VERSION R"(","seed":1,"scene":"","frames":[[64,0,0,0,0]]})",
         "frames[0]: held is a set of actions, 0..63"},
        {R"({"format":"brontovex-replay","version":")" BRONTOVEX_VERSION R"(","seed":1,"scene":"","frames":[[0,2,0,0,0]]})",
         "frames[0]: an axis is a number in -1..1"},
        {R"({"format":"brontovex-replay","version":")" BRONTOVEX_VERSION R"(","seed":1,"scene":"","frames":[[0,0,0,0,0,481,10]]})",
         "frames[0]: the pointer is a framebuffer pixel, x in 0..480 and y in 0..270"},
        {R"({"format":"brontovex-replay","version":")" BRONTOVEX_VERSION R"(","seed":1,"scene":"","frames":[[0,0,0,0,0,10]]})",
         "frames[0]: expected [held, moveX"},
        {R"({"format":"brontovex-replay","version":")" BRONTOVEX_VERSION R"(","seed":-1,"scene":"","frames":[]})",
         "seed: expected a whole number"},
        {R"({"steps":[]})", "not a replay file"},
    };
    for (const auto& c : cases) {
        const std::filesystem::path file = folder.Write("bad.replay", c.json);
        try {
            (void)Replay::Load(file);
            ADD_FAILURE() << "loaded " << c.json;
        } catch (const std::runtime_error& e) {
            // The file's path must stand directly before the fault, so a message with the right
            // fault but no file fails too.
            EXPECT_THAT(e.what(), HasSubstr(file.string() + ": " + c.message));
        }
    }
}

}  // namespace
}  // namespace brontovex
