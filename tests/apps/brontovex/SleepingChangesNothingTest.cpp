#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "PlaySession.h"
#include "Replay.h"
#include "platform/engine/core/ActiveRegion.h"
#include "platform/engine/core/Application.h"
#include "platform/framework/ai/AIBrain.h"
#include "support/TempFolder.h"

namespace brontovex {
namespace {

struct ReplayRun {
    // After every frame.
    std::vector<std::uint64_t> hashes;
    std::size_t mostAsleep = 0;
    // The brains that slept, woke as the view came near and then ran at the hero.
    std::set<std::string> wokenThenChasing;
};

// Plays a level's replay with the active region on or off (every object awake).
ReplayRun Play(const std::string& level, bool region) {
    struct RegionSwitch {
        explicit RegionSwitch(bool on) { engine::ActiveRegion::SetEnabled(on); }
        ~RegionSwitch() { engine::ActiveRegion::SetEnabled(true); }
        RegionSwitch(const RegionSwitch&) = delete;
        RegionSwitch& operator=(const RegionSwitch&) = delete;
    } regionSwitch(region);
    // Each run starts from no saves: the first run's saves would change what the second loads.
    const testing_support::TempFolder data;
    engine::Application::SetPersistentDataPath(data.path());
    const std::filesystem::path assets = engine::Application::assetsRoot();
    const Replay replay = Replay::Load(assets / "replays" / (level + ".replay.json"));
    PlaySession session(replay.seed, assets / "scenes" / (level + ".json"));
    ReplayRun run;
    std::set<std::string> slept;
    for (const engine::InputFrame& input : replay.frames) {
        session.Step(input);
        run.hashes.push_back(session.StateHash());
        run.mostAsleep = std::max(run.mostAsleep, session.engine().region().SleepingCount());
        for (const framework::AIBrain* brain : session.engine().FindObjectsOfType<framework::AIBrain>()) {
            const std::string path = brain->gameObject().Path();
            if (brain->gameObject().asleep()) slept.insert(path);
            else if (slept.contains(path) && brain->CurrentStateName() == "Chase") run.wokenThenChasing.insert(path);
        }
    }
    engine::Application::ClearPersistentDataPathOverride();
    return run;
}

// The raptors of these levels wait far from the view, asleep, until the hero comes near; then
// they patrol and chase. Every frame must be the same as with every object awake throughout.
class SleepingChangesNothingTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SleepingChangesNothingTest, EveryFrameOfTheReplayIsTheSameWithEveryObjectAwake) {
    const ReplayRun asleep = Play(GetParam(), true);
    const ReplayRun awake = Play(GetParam(), false);
    EXPECT_GT(asleep.mostAsleep, 0u);
    EXPECT_EQ(awake.mostAsleep, 0u);
    EXPECT_FALSE(asleep.wokenThenChasing.empty()) << "no raptor slept, woke and then chased the hero";
    ASSERT_EQ(asleep.hashes.size(), awake.hashes.size());
    const auto differs = std::mismatch(asleep.hashes.begin(), asleep.hashes.end(), awake.hashes.begin());
    EXPECT_EQ(differs.first, asleep.hashes.end()) << "the states part at frame " << differs.first - asleep.hashes.begin();
}

INSTANTIATE_TEST_SUITE_P(RaptorLevels, SleepingChangesNothingTest, ::testing::Values("level1", "level2"));

}  // namespace
}  // namespace brontovex
