/*
 * Checks that the start feedbacks play once for a jump that happens and not for one that is
 * refused. The hero comes from scene data with a single jump, and its feedback player sits on a
 * child object that the jump refers to by id.
 */
#include "platform/framework/characters/CharacterJump.h"

#include <gtest/gtest.h>

#include "engagement/ArenaFixture.h"
#include "platform/framework/characters/PlatformerController.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"

namespace framework {
namespace {

// A hero in free air with one jump and a feedback player for the jump's start.
class CharacterJumpTest : public brontovex::ArenaFixture {
protected:
    void SetUp() override {
        Load(R"({ "id": "hero", "name": "Hero", "layer": "Player", "position": [0, 0, 0], "components": [
                    { "type": "Character", "fields": { "CharacterType": "Player" } }, { "type": "BoxCollider2D" },
                    { "type": "PlatformerController", "fields": { "Gravity": -30 } },
                    { "type": "CharacterJump", "fields": { "NumberOfJumps": 1, "AbilityStartFeedbacks": { "ref": "sound", "component": "FeedbackPlayer" } } } ],
                  "children": [ { "id": "sound", "name": "JumpSound", "components": [ { "type": "FeedbackPlayer" } ] } ] })");
        // One frame lets the loaded components start before a test uses them.
        Frames(1);
    }
    CharacterJump& Jump() { return Get<CharacterJump>("hero"); }
    int Plays() { return Get<FeedbackPlayer>("sound").playCount(); }
};

TEST_F(CharacterJumpTest, AJumpThatStartsPlaysTheStartFeedbacksAndOneRefusedDoesNot) {
    ASSERT_EQ(Jump().NumberOfJumpsLeft, 1);
    Jump().JumpStart();
    EXPECT_GT(Get<PlatformerController>("hero").Speed.y, 0.f);
    EXPECT_EQ(Plays(), 1);
    // No frame passes between the two calls, so the hero cannot have landed and regained its jump.
    // The play count staying at 1 shows the refusal.
    Jump().JumpStart();
    EXPECT_EQ(Plays(), 1) << "no jump left, so no jump and no sound";
}

}  // namespace
}  // namespace framework
