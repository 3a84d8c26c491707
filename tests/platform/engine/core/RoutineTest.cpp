/*
 * Checks how the engine runs coroutines owned by components. StartCoroutine runs a routine up to
 * its first wait, and later ticks resume it when the wait is over. The Host component's routines
 * append to a list of marks, so the last mark shows how far a routine has come, and RunningCount
 * shows how many are left. A routine ends by finishing, by throwing, by being stopped, or when its
 * owner's object becomes inactive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

namespace engine {
namespace {

class Host : public Behaviour {
public:
    std::vector<std::string> marks;

    // Each step leaves its mark before it waits, and "done" comes after the last wait. With two
    // steps, "step0" appears at the start, "step1" after one wait and "done" after the second. A
    // wait of 0 means until the next frame.
    Routine Marking(int steps, float wait) {
        for (int i = 0; i < steps; ++i) {
            marks.emplace_back("step" + std::to_string(i));
            if (wait > 0.f) co_await WaitForSeconds{wait};
            else co_await NextFrame{};
        }
        marks.emplace_back("done");
    }

    Routine Throwing() {
        marks.emplace_back("before");
        // The wait moves the throw out of StartCoroutine and into the engine's routine pass of a
        // later tick.
        co_await NextFrame{};
        throw EngineError("the routine failed");
    }

    Routine Outer() {
        marks.emplace_back("outer");
        co_await Marking(1, 0.f);
        marks.emplace_back("outer done");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    Engine engine;
    // Initialised from the engine, so it must stay declared after it.
    Host& host = engine.CreateObject("Host").AddComponent<Host>();
};

TEST_F(RoutineTest, MakingARoutineRunsNothingAndStartingItRunsItsFirstPartAtOnce) {
    Routine routine = host.Marking(2, 0.f);
    EXPECT_TRUE(host.marks.empty());
    // The routine is moved in: from here on the engine holds it, not the local variable.
    host.StartCoroutine(std::move(routine));
    EXPECT_EQ(host.marks, (std::vector<std::string>{"step0"}));
}

TEST_F(RoutineTest, NextFrameResumesInTheNextFramesRoutinePass) {
    host.StartCoroutine(host.Marking(2, 0.f));
    engine.Tick(0.1f);
    EXPECT_EQ(host.marks.back(), "step1");
    engine.Tick(0.1f);
    EXPECT_EQ(host.marks.back(), "done");
}

TEST_F(RoutineTest, WaitForSecondsCountsGameTimeAndStandsStillWhilePaused) {
    host.StartCoroutine(host.Marking(1, 0.25f));
    engine.Tick(0.1f);
    engine.Tick(0.1f);
    EXPECT_EQ(host.marks.back(), "step0");
    // Two ticks have counted 0.2 of the 0.25 seconds. With a time scale of 0 the ten ticks add
    // nothing, and the next normal tick brings the total to 0.3, which ends the wait.
    engine.time().timeScale = 0.f;
    for (int i = 0; i < 10; ++i) engine.Tick(0.1f);
    EXPECT_EQ(host.marks.back(), "step0");
    engine.time().timeScale = 1.f;
    engine.Tick(0.1f);
    EXPECT_EQ(host.marks.back(), "done");
}

TEST_F(RoutineTest, ARoutineEndsWithItsOwnersObjectButNotWithDisablingTheComponent) {
    host.StartCoroutine(host.Marking(3, 0.f));
    host.set_enabled(false);
    engine.Tick(0.1f);
    EXPECT_EQ(host.marks.back(), "step1");
    // Deactivating the object ends the routine for good. Reactivating it doesn't bring it back, or
    // the two ticks below would leave "step2" and "done".
    host.gameObject().SetActive(false);
    host.gameObject().SetActive(true);
    engine.Tick(0.1f);
    engine.Tick(0.1f);
    EXPECT_EQ(host.marks.back(), "step1");
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, ARoutineBelongsToTheComponentThatStartedIt) {
    Host& other = engine.CreateObject("Other").AddComponent<Host>();
    // The routine's body belongs to host and marks host's list, but other starts it and so owns
    // it. Switching host off leaves it running; switching other off ends it.
    other.StartCoroutine(host.Marking(3, 0.f));
    host.gameObject().SetActive(false);
    engine.Tick(0.1f);
    EXPECT_EQ(host.marks.back(), "step1");
    other.gameObject().SetActive(false);
    engine.Tick(0.1f);
    EXPECT_EQ(host.marks.back(), "step1");
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndEndedWhileTheFrameGoesOn) {
    LogCapture log;
    host.StartCoroutine(host.Throwing());
    // Started after the throwing routine, so its "step1" shows that the pass goes on past the
    // error. It still has one wait before "done", which is why one routine remains.
    host.StartCoroutine(host.Marking(2, 0.f));
    engine.Tick(0.1f);
    EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{"Host (Host.routine): the routine failed"}));
    EXPECT_EQ(host.marks.back(), "step1");
    EXPECT_EQ(engine.routines().RunningCount(), 1u);
}

TEST_F(RoutineTest, StopCoroutineEndsOnlyThatRoutine) {
    const RoutineHandle first = host.StartCoroutine(host.Marking(5, 0.f));
    host.StartCoroutine(host.Marking(5, 0.f));
    host.StopCoroutine(first);
    EXPECT_EQ(engine.routines().RunningCount(), 1u);
    host.StopAllCoroutines();
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsToItsEndBeforeTheAwaiterGoesOn) {
    host.StartCoroutine(host.Outer());
    EXPECT_EQ(host.marks, (std::vector<std::string>{"outer", "step0"}));
    engine.Tick(0.1f);
    // A single tick finishes the inner routine and resumes the outer one, with no extra frame in
    // between.
    EXPECT_EQ(host.marks, (std::vector<std::string>{"outer", "step0", "done", "outer done"}));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedWithAnError) {
    LogCapture log;
    host.gameObject().SetActive(false);
    // The refused start returns a handle that tests false, and the routine's first part never
    // runs.
    EXPECT_FALSE(host.StartCoroutine(host.Marking(1, 0.f)));
    EXPECT_TRUE(host.marks.empty());
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

}  // namespace
}  // namespace engine
