/*
 * Checks when a Feedback plays: after a delay, repeated, forever, along a sequence of times, or
 * held back by a cooldown. One test effect counts its plays and stops; another records which of
 * the base class's overridable steps run and in what order. The tests play effects directly,
 * without a player, and move game time forward in frames of 0.05 s. Expected counts are read
 * between due times, because summed frame times are not exact.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/framework/feedbacks/Feedback.h"

namespace framework {
namespace {

constexpr float kFrame = 0.05f;

// Counts its plays and stops.
class CountingFeedback : public Feedback {
public:
    int plays = 0;
    int stops = 0;

protected:
    void CustomPlayFeedback(engine::Vector3, float) override { ++plays; }
    void CustomStopFeedback(engine::Vector3, float) override { ++stops; }
};

class FeedbackTimingTest : public ::testing::Test {
protected:
    CountingFeedback& Effect(float delay, float cooldown, int repeats, bool forever, float between) {
        engine::GameObject& object = engine.CreateObject("Effect");
        // The object is inactive until the fields are set, so the checks made on activation see
        // the test's values and not the defaults.
        object.SetActive(false);
        CountingFeedback& effect = object.AddComponent<CountingFeedback>();
        effect.InitialDelay = delay;
        effect.CooldownDuration = cooldown;
        effect.NumberOfRepeats = repeats;
        effect.RepeatForever = forever;
        effect.DelayBetweenRepeats = between;
        object.SetActive(true);
        return effect;
    }
    // Runs until `seconds` of game time have passed since the start. Checks keep a frame or two from
    // a due time: summed frame times land a hair either side of it.
    void RunUntil(float seconds) {
        while (engine.time().time < seconds - 1e-4f) engine.Tick(kFrame);
    }

    engine::Engine engine;
};

TEST_F(FeedbackTimingTest, PlaysAfterItsDelayAndRepeatsAsSet) {
    struct Case {
        const char* name;
        float delay;
        int repeats;
        bool forever;
        float between;
        std::vector<std::pair<float, int>> playsBy;  // (time, plays so far)
    };
    // Repeats come on top of the first play: two repeats 0.25 s apart play at 0, 0.25 and 0.5 s,
    // three in all. With no time between them, an endless effect plays at once and then each
    // frame, so 0.5 s gives 1 + 10 = 11. A sequence counts from the end of the delay: 0, 0.2 and
    // 0.4 after a delay of 0.1 play at 0.1, 0.3 and 0.5 s, and its five repeats are not used.
    const Case cases[] = {
        {"at once", 0.f, 0, false, 1.f, {{0.f, 1}, {2.f, 1}}},
        {"after a delay", 0.5f, 0, false, 1.f, {{0.f, 0}, {0.45f, 0}, {0.55f, 1}, {2.f, 1}}},
        {"repeated twice", 0.f, 2, false, 0.25f, {{0.f, 1}, {0.2f, 1}, {0.35f, 2}, {0.65f, 3}, {2.f, 3}}},
        {"delayed and repeated", 0.2f, 1, false, 0.5f, {{0.15f, 0}, {0.3f, 1}, {0.6f, 1}, {0.85f, 2}, {2.f, 2}}},
        {"forever, a frame apart", 0.f, 0, true, 0.f, {{0.f, 1}, {0.5f, 11}}},
        {"a sequence after a delay", 0.1f, 5, false, 1.f, {{0.05f, 0}, {0.2f, 1}, {0.25f, 1}, {0.4f, 2}, {0.6f, 3}, {2.f, 3}}},
    };
    for (const Case& c : cases) {
        CountingFeedback& effect = Effect(c.delay, 0.f, c.repeats, c.forever, c.between);
        // The sequence's times replace the repeats.
        if (std::string(c.name) == "a sequence after a delay") effect.SequenceTimes = {0.f, 0.2f, 0.4f};
        // The cases share one engine whose clock keeps running, so each case measures from its own
        // start.
        const float start = engine.time().time;
        effect.Play({});
        for (const auto& [time, plays] : c.playsBy) {
            RunUntil(start + time);
            EXPECT_EQ(effect.plays, plays) << c.name << " at " << time << " s";
            EXPECT_EQ(effect.playCount(), plays) << c.name;
        }
        // Without the stop, the endless case would go on playing through the cases after it.
        effect.Stop({});
    }
}

TEST_F(FeedbackTimingTest, StopEndsThePendingPlaysAndCallsTheCustomStop) {
    CountingFeedback& delayed = Effect(0.5f, 0.f, 0, false, 1.f);
    CountingFeedback& forever = Effect(0.f, 0.f, 0, true, 0.1f);
    delayed.Play({});
    forever.Play({});
    // At 0.3 s the delayed effect is still waiting for its 0.5 s, so its stop cancels a play that
    // has not happened yet.
    RunUntil(0.3f);
    delayed.Stop({});
    forever.Stop({});
    const int playedForever = forever.plays;
    RunUntil(2.f);
    EXPECT_EQ(delayed.plays, 0);
    EXPECT_EQ(forever.plays, playedForever);
    EXPECT_EQ(delayed.stops, 1);
    delayed.Play({});
    // Played again at 2 s, the effect is due at 2.5 s.
    RunUntil(2.6f);
    EXPECT_EQ(delayed.plays, 1) << "a play after the stop runs as usual";
}

// Notes which of the base's steps run, in order.
class StepsFeedback : public Feedback {
public:
    std::vector<std::string> steps;

protected:
    // The base call is an argument, so it is made before the step is noted. The expected lists
    // still show PlayRoutine ahead of the steps inside it, which holds because calling a routine
    // function does not run its body yet.
    engine::Routine PlayRoutine(engine::Vector3 p, float a) override { return Note("PlayRoutine", Feedback::PlayRoutine(p, a)); }
    void RegularPlay(engine::Vector3 p, float a) override {
        // Noted before the base call, since the base goes on to CustomPlayFeedback and the order
        // would otherwise be reversed.
        steps.emplace_back("RegularPlay");
        Feedback::RegularPlay(p, a);
    }
    engine::Routine EndlessPlay(engine::Vector3 p, float a) override { return Note("EndlessPlay", Feedback::EndlessPlay(p, a)); }
    engine::Routine RepeatedPlay(engine::Vector3 p, float a) override { return Note("RepeatedPlay", Feedback::RepeatedPlay(p, a)); }
    engine::Routine SequenceRoutine(engine::Vector3 p, float a) override {
        return Note("SequenceRoutine", Feedback::SequenceRoutine(p, a));
    }
    void CustomInitialization(engine::GameObject&) override { steps.emplace_back("CustomInitialization"); }
    void CustomPlayFeedback(engine::Vector3, float attenuation) override {
        // The attenuation is written in whole tenths, so 0.5 becomes "CustomPlayFeedback 5" and
        // the lists show that it reaches the custom step.
        steps.emplace_back("CustomPlayFeedback " + std::to_string(static_cast<int>(attenuation * 10)));
    }
    void CustomStopFeedback(engine::Vector3, float) override { steps.emplace_back("CustomStopFeedback"); }
    void CustomReset() override { steps.emplace_back("CustomReset"); }

private:
    engine::Routine Note(const char* step, engine::Routine routine) {
        steps.emplace_back(step);
        return routine;
    }
};

TEST_F(FeedbackTimingTest, TheBaseRunsItsStepsInOrderForEachKindOfTiming) {
    const struct {
        const char* name;
        int repeats;
        bool forever;
        std::vector<float> sequence;
        std::vector<std::string> expected;
    } cases[] = {
        {"once", 0, false, {}, {"CustomInitialization", "RegularPlay", "CustomPlayFeedback 5", "CustomStopFeedback", "CustomReset"}},
        {"repeated",
         1,
         false,
         {},
         {"CustomInitialization", "PlayRoutine", "RepeatedPlay", "RegularPlay", "CustomPlayFeedback 5", "RegularPlay",
          "CustomPlayFeedback 5", "CustomStopFeedback", "CustomReset"}},
        {"forever",
         0,
         true,
         {},
         {"CustomInitialization", "PlayRoutine", "EndlessPlay", "RegularPlay", "CustomPlayFeedback 5", "RegularPlay",
          "CustomPlayFeedback 5", "CustomStopFeedback", "CustomReset"}},
        {"a sequence",
         3,
         true,
         {0.f},
         {"CustomInitialization", "PlayRoutine", "SequenceRoutine", "RegularPlay", "CustomPlayFeedback 5", "CustomStopFeedback",
          "CustomReset"}},
    };
    // An effect without repeats or a sequence goes straight to RegularPlay, with no PlayRoutine.
    // The last case sets repeats, endless play and a sequence together, and only the sequence is
    // followed.
    for (const auto& c : cases) {
        engine::GameObject& object = engine.CreateObject("Steps");
        StepsFeedback& effect = object.AddComponent<StepsFeedback>();
        effect.NumberOfRepeats = c.repeats;
        effect.RepeatForever = c.forever;
        effect.DelayBetweenRepeats = 0.1f;
        effect.SequenceTimes = c.sequence;
        effect.Initialization(object);
        effect.Play({}, 0.5f);
        // Plays 0.1 s apart fall at 0 and 0.1 s, so stopping at 0.15 s leaves the endless case
        // with exactly two.
        RunUntil(engine.time().time + 0.15f);
        effect.Stop({});
        // Time goes on after the stop to show that no further step is added before the reset.
        RunUntil(engine.time().time + 0.5f);
        effect.ResetFeedback();
        EXPECT_EQ(effect.steps, c.expected) << c.name;
    }
}

TEST_F(FeedbackTimingTest, APlayDuringTheCooldownIsIgnoredUntilAReset) {
    CountingFeedback& effect = Effect(0.f, 1.f, 0, false, 1.f);
    effect.Play({});
    // Half of the 1 s cooldown has passed, so the next play is dropped; at 1.1 s it is accepted
    // again.
    RunUntil(0.5f);
    effect.Play({});
    EXPECT_EQ(effect.plays, 1);
    RunUntil(1.1f);
    effect.Play({});
    EXPECT_EQ(effect.plays, 2);
    // The play at 1.1 s started a new cooldown, and the reset has to lift it for the play that
    // follows in the same frame.
    effect.ResetFeedback();
    effect.Play({});
    EXPECT_EQ(effect.plays, 3);
}

TEST_F(FeedbackTimingTest, TimesThatAreNegativeOrNotFiniteAreReportedAndTheDefaultsUsed) {
    engine::LogCapture log;
    CountingFeedback& effect = Effect(-1.f, std::numeric_limits<float>::quiet_NaN(), -2, false, std::numeric_limits<float>::infinity());
    EXPECT_EQ(effect.InitialDelay, 0.f);
    EXPECT_EQ(effect.CooldownDuration, 0.f);
    EXPECT_EQ(effect.NumberOfRepeats, 0);
    EXPECT_EQ(effect.DelayBetweenRepeats, 1.f);
    // The times must not go down: 0.25 after 0.5 clears the whole list instead of being sorted.
    // The object is already active, so validation is called by hand.
    effect.SequenceTimes = {0.f, 0.5f, 0.25f};
    effect.OnValidate();
    EXPECT_TRUE(effect.SequenceTimes.empty()) << "a sequence out of order is cleared";
    const auto errors = log.Texts(engine::LogLevel::Error);
    // Four errors come from the timing fields and the fifth from the sequence.
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_EQ(errors[0], "Effect: Feedback.InitialDelay must be a finite number of seconds >= 0, not -1.000000; 0.000000 is used");
    // With the delay replaced by 0, the effect plays within this call.
    effect.Play({});
    EXPECT_EQ(effect.plays, 1);
}

}  // namespace
}  // namespace framework
