/*
 * Checks which effects a FeedbackPlayer plays, in what order, and with which owner and position. A
 * test effect writes each initialization, play and stop as a line of text into a journal owned by
 * the fixture, so one comparison of the whole list covers both content and order. The journal is
 * reached through a static pointer that the fixture sets and clears around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/framework/feedbacks/Feedback.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"
#include "platform/framework/feedbacks/FeedbackSetActive.h"

namespace framework {
namespace {

// Notes where it plays and stops, and with which owner it was initialized.
class JournalFeedback : public Feedback {
public:
    static inline std::vector<std::string>* journal = nullptr;

protected:
    void CustomInitialization(engine::GameObject&) override { Note("init by " + owner()->name()); }
    void CustomPlayFeedback(engine::Vector3 position, float) override { Note("play at " + std::to_string(static_cast<int>(position.x))); }
    void CustomStopFeedback(engine::Vector3, float) override { Note("stop"); }

private:
    // The pointer is used without a check, so an effect may only be initialized, played or stopped
    // while a fixture is alive.
    void Note(const std::string& what) { journal->push_back(Label + " " + what); }
};

class FeedbackPlayerTest : public ::testing::Test {
protected:
    FeedbackPlayerTest() { JournalFeedback::journal = &journal; }
    // This body runs before the members are destroyed, so the pointer is already null while the
    // engine goes down.
    ~FeedbackPlayerTest() override { JournalFeedback::journal = nullptr; }

    JournalFeedback& Effect(engine::GameObject& on, const char* label) {
        auto& feedback = on.AddComponent<JournalFeedback>();
        feedback.Label = label;
        return feedback;
    }

    std::vector<std::string> journal;
    // Members are built in the order they are declared, so the engine has to come before the
    // object it creates.
    engine::Engine engine;
    engine::GameObject& object = engine.CreateObject("HitFeedback");
};

TEST_F(FeedbackPlayerTest, WithoutAListItPlaysTheEffectsOnItsObjectAndChildrenInOrder) {
    Effect(object, "flash");
    engine::GameObject& child = engine.CreateObject("Sound", &object);
    // The child is inactive, and its effect is still expected to be found, initialized and played.
    child.SetActive(false);
    Effect(child, "sound");
    auto& player = object.AddComponent<FeedbackPlayer>();
    object.transform().set_position({3.f, 0.f, 0.f});
    // Without an argument the play happens at the object's own position, x = 3; the next call
    // passes x = 7 instead.
    player.PlayFeedbacks();
    player.PlayFeedbacks({7.f, 0.f, 0.f});
    player.StopFeedbacks();
    EXPECT_EQ(journal, (std::vector<std::string>{"flash init by HitFeedback", "sound init by HitFeedback", "flash play at 3",
                                                 "sound play at 3", "flash play at 7", "sound play at 7", "flash stop", "sound stop"}));
    EXPECT_EQ(player.playCount(), 2);
}

TEST_F(FeedbackPlayerTest, AGivenListIsPlayedAsGivenAndInactiveEffectsAreSkipped) {
    JournalFeedback& flash = Effect(object, "flash");
    JournalFeedback& shake = Effect(object, "shake");
    JournalFeedback& unused = Effect(object, "unused");
    shake.Active = false;
    auto& player = object.AddComponent<FeedbackPlayer>();
    // The list reverses the order in which the effects were added and leaves one out, so neither
    // can come from a search of the object.
    player.Feedbacks = {shake, flash};
    engine.Tick(0.1f);
    player.PlayFeedbacks({0.f, 0.f, 0.f});
    // The inactive effect is initialized with the rest and only its play is skipped.
    EXPECT_EQ(journal, (std::vector<std::string>{"shake init by HitFeedback", "flash init by HitFeedback", "flash play at 0"}));
    EXPECT_EQ(flash.playCount(), 1);
    EXPECT_EQ(shake.playCount(), 0);
    EXPECT_EQ(unused.playCount(), 0);
}

TEST_F(FeedbackPlayerTest, SetActiveShowsItsTargetWhenPlayedAndHidesItWhenStopped) {
    engine::GameObject& bubble = engine.CreateObject("Bubble");
    bubble.SetActive(false);
    auto& effect = object.AddComponent<FeedbackSetActive>();
    effect.TargetObject = bubble;
    auto& player = object.AddComponent<FeedbackPlayer>();
    player.PlayFeedbacks();
    EXPECT_TRUE(bubble.activeSelf());
    player.StopFeedbacks();
    EXPECT_FALSE(bubble.activeSelf());
}

}  // namespace
}  // namespace framework
