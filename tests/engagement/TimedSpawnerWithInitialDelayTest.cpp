#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engagement/ArenaFixture.h"
#include "engagement/TimedSpawnerWithInitialDelay.h"

namespace brontovex {
namespace {

class TimedSpawnerWithInitialDelayTest : public ArenaFixture {
protected:
    void LoadSpawner(float initialDelay, float interval, int poolSize = 5) {
        Load(R"({ "id": "spawner", "name": "Spawner", "components": [
                    { "type": "SimpleObjectPooler", "fields": { "GameObjectToPool": { "asset": "Raptor.json" },
                      "PoolSize": )" +
             std::to_string(poolSize) + R"(, "PoolCanExpand": false } },
                    { "type": "TimedSpawnerWithInitialDelay", "fields": { "InitialDelay": )" +
             std::to_string(initialDelay) + R"(, "MinFrequency": )" + std::to_string(interval) + R"(, "MaxFrequency": )" +
             std::to_string(interval) + " } } ] }");
    }

    // The frames (from 1) in which a raptor was handed out, over `frames` frames of `dt`.
    std::vector<int> SpawnFrames(int frames, float dt) {
        std::vector<int> spawned;
        std::size_t active = ActiveCopies("Raptor").size();
        for (int frame = 1; frame <= frames; ++frame) {
            Frames(1, dt);
            const std::size_t now = ActiveCopies("Raptor").size();
            if (now > active) spawned.push_back(frame);
            active = now;
        }
        return spawned;
    }
};

TEST_F(TimedSpawnerWithInitialDelayTest, TheFirstSpawnComesAfterTheInitialDelayAndOneIntervalCountedInWholeFrames) {
    struct Case {
        float initialDelay;
        float dt;
        int frames;
        std::vector<int> spawns;
    };
    // Intervals of 1 s. The sums of 0.1f pass 2.0 at the 20th frame (2.0000002) and 1.0 at the
    // 10th; those of 1/60 pass 2.0 at the 121st and 1.0 at the 61st.
    const std::vector<Case> cases = {
        {0.f, 0.25f, 10, {5, 10}}, {-1.f, 0.25f, 10, {5, 10}},         {2.f, 0.25f, 19, {14, 19}},
        {2.f, 0.1f, 40, {30, 40}}, {2.f, 1.f / 60.f, 243, {182, 243}},
    };
    for (const Case& c : cases) {
        LoadSpawner(c.initialDelay, 1.f);
        EXPECT_EQ(SpawnFrames(c.frames, c.dt), c.spawns) << "InitialDelay " << c.initialDelay << ", dt " << c.dt;
    }
}

TEST_F(TimedSpawnerWithInitialDelayTest, AnAttemptThatFindsThePoolEmptyStillRestartsTheCount) {
    LoadSpawner(0.f, 1.f, 1);
    EXPECT_EQ(SpawnFrames(5, 0.25f), std::vector<int>{5});
    // Frame 10's attempt finds the pool empty; the raptor is back at frame 11, but the next
    // attempt waits a full interval after frame 10.
    Frames(6, 0.25f);
    ActiveCopies("Raptor").front()->SetActive(false);
    EXPECT_EQ(SpawnFrames(5, 0.25f), std::vector<int>{4});
}

}  // namespace
}  // namespace brontovex
