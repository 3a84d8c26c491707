/*
 * Makes one good save, then a save too large to encode, and checks that the failure is logged once
 * while the first file stays as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/core/Log.h"
#include "platform/framework/events/GameEvent.h"
#include "platform/serialization/TestFiles.h"
#include "progress/BrontovexProgressManagerFixture.h"

namespace brontovex {
namespace {

using framework::GameEvent;
using framework::GameEventTypes;

class UnwritableProgressTest : public BrontovexProgressManagerFixture {};

TEST_F(UnwritableProgressTest, ASavePointWhoseFileCouldNotBeReadBackIsLoggedAndKeepsTheOldFile) {
    BrontovexProgressManager& progress = Load("BrontovexLevel1");
    // The first death writes the file that the second must leave alone.
    GameEvent::Trigger(GameEventTypes::PlayerDeath);
    const std::string saved = nrbf::testing::ReadText(SaveFilePath());

    // 5 << 20 is 5,242,880 characters, so this name alone exceeds the limit of 4,194,304 bytes.
    progress.Scenes[1].SceneName = std::string(5u << 20, 'n');  // a stream over the decoder's 4 MiB
    engine::LogCapture log;
    GameEvent::Trigger(GameEventTypes::PlayerDeath);

    ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
    const std::string line = log.Texts(engine::LogLevel::Error)[0];
    EXPECT_NE(line.find(SaveFilePath().string() + ": cannot encode the Progress: the stream would have "), std::string::npos)
        << line.substr(0, 300);
    EXPECT_EQ(nrbf::testing::ReadText(SaveFilePath()), saved);
    // Counts the entries beside the save: exactly one means no partly written file stayed behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(SaveFilePath().parent_path()), std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace brontovex
