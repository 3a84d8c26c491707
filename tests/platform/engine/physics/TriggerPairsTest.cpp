/*
 * Checks how TriggerPairs turns the list of overlaps found in a step into entries and exits.
 * Update compares the list with the pairs it holds: new keys have entered, missing ones have
 * exited, and both results come back sorted by key. Pairs entered by script are held without
 * overlapping, so the tests also cover how the two sources mix.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/physics/TriggerPairs.h"

namespace engine {
namespace {

using Key = TriggerPairs::Key;
using Keys = std::vector<Key>;

Key K(std::uint32_t trigger, std::uint32_t other, std::uint32_t generation = 1) { return {{trigger, generation}, {other, generation}}; }

TEST(TriggerPairsTest, AStepsOverlapsBecomeEntriesAndExitsInKeyOrder) {
    TriggerPairs pairs;
    // Unsorted and with K(2, 3) twice: the duplicate must count once, so three pairs are held.
    Keys first{K(5, 1), K(2, 9), K(2, 3), K(2, 3)};
    TriggerPairs::Changes changes = pairs.Update(first);
    EXPECT_EQ(changes.entered, (Keys{K(2, 3), K(2, 9), K(5, 1)}));
    EXPECT_TRUE(changes.exited.empty());
    EXPECT_EQ(pairs.size(), 3u);

    Keys second{K(5, 1), K(1, 1), K(7, 2, 2)};
    changes = pairs.Update(second);
    EXPECT_EQ(changes.entered, (Keys{K(1, 1), K(7, 2, 2)}));
    EXPECT_EQ(changes.exited, (Keys{K(2, 3), K(2, 9)}));
    EXPECT_EQ(pairs.size(), 3u);

    // The same index in a later generation is another object.
    Keys third{K(5, 1, 2)};
    changes = pairs.Update(third);
    EXPECT_EQ(changes.entered, (Keys{K(5, 1, 2)}));
    EXPECT_EQ(changes.exited, (Keys{K(1, 1), K(5, 1), K(7, 2, 2)}));
}

TEST(TriggerPairsTest, AScriptedPairLastsUntilScriptedOutOrUntilItHasOverlappedAndSeparated) {
    TriggerPairs pairs;
    EXPECT_TRUE(pairs.ScriptEnter(K(1, 2)));
    EXPECT_FALSE(pairs.ScriptEnter(K(1, 2)));
    Keys none;
    TriggerPairs::Changes changes = pairs.Update(none);
    EXPECT_TRUE(changes.exited.empty()) << "not overlapping, but scripted in";
    EXPECT_EQ(pairs.size(), 1u);

    pairs.ScriptExit(K(1, 2));
    EXPECT_EQ(pairs.size(), 0u);
    pairs.ScriptExit(K(1, 2));
    EXPECT_EQ(pairs.size(), 0u);

    // One real overlap ends the script's hold, so the next step without an overlap lets the pair
    // go.
    EXPECT_TRUE(pairs.ScriptEnter(K(3, 4)));
    Keys overlapping{K(3, 4)};
    changes = pairs.Update(overlapping);
    EXPECT_TRUE(changes.entered.empty()) << "already in by script";
    changes = pairs.Update(none);
    EXPECT_EQ(changes.exited, (Keys{K(3, 4)})) << "it overlapped for real, then separated";

    // A pair the step already holds, scripted in again, then no longer overlapping.
    overlapping = {K(6, 7)};
    changes = pairs.Update(overlapping);
    EXPECT_EQ(changes.entered, (Keys{K(6, 7)}));
    // Returns false because the pair is already in, yet still marks it as scripted. That is why
    // the empty step after it reports no exit.
    EXPECT_FALSE(pairs.ScriptEnter(K(6, 7)));
    changes = pairs.Update(none);
    EXPECT_TRUE(changes.exited.empty());
}

}  // namespace
}  // namespace engine
