#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/StayAwake.h"
#include "platform/engine/physics/Layers.h"
#include "platform/engine/rendering/Camera.h"
#include "platform/framework/ai/AIAction.h"
#include "platform/framework/ai/AIBrain.h"
#include "platform/framework/ai/AIDecisionDetectTargetRadius.h"
#include "platform/framework/pooling/PoolableObject.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Notes its object's name each Update and LateUpdate; says it may sleep unless told otherwise.
class Walker : public Component {
public:
    Journal* journal = nullptr;
    bool maySleep = true;
    void Update() override { journal->push_back(gameObject().name()); }
    void LateUpdate() override { journal->push_back(gameObject().name() + ".late"); }
    bool MaySleep() const override { return maySleep; }
};

// An action that moves its character somewhere each pass, as a patrol does.
class Wander : public framework::AIAction {
public:
    void PerformAction() override { transform().Translate({0.1f, 0.f, 0.f}); }
};

// A camera at x 0: a view of 30 × 16.875 units, so the region reaches 45 units each way along x.
class ActiveRegionTest : public ::testing::Test {
protected:
    ActiveRegionTest() { camera.AddComponent<Camera>(); }

    GameObject& Place(const std::string& name, float x, GameObject* parent = nullptr) {
        GameObject& object = engine.CreateObject(name, parent);
        object.transform().set_position({x, 0.f, 0.f});
        object.AddComponent<Walker>().journal = &journal;
        return object;
    }
    // The objects that made their Update in one frame, in the order they made them.
    Journal Frame() {
        journal.clear();
        engine.Tick(kFrame);
        Journal updated;
        for (const std::string& entry : journal)
            if (entry.find('.') == std::string::npos) updated.push_back(entry);
        return updated;
    }
    void LookAt(float x) { camera.transform().set_position({x, 0.f, -10.f}); }

    static constexpr float kFrame = 1.f / 60.f;
    Engine engine;
    GameObject& camera = engine.CreateObject("Camera");
    Journal journal;
};

TEST_F(ActiveRegionTest, ObjectsFarFromTheViewSleepAndWakeAsItComesNearKeepingTheirOrder) {
    Place("A", 100.f);
    Place("B", 60.f);
    Place("C", 10.f);
    EXPECT_EQ(Frame(), (Journal{"C"}));
    EXPECT_EQ(engine.region().SleepingCount(), 2u);
    // The region now spans x 5..95: B wakes and steps before C, as created.
    LookAt(50.f);
    EXPECT_EQ(Frame(), (Journal{"B", "C"}));
    // 55..145: A wakes ahead of B; C falls asleep.
    LookAt(100.f);
    EXPECT_EQ(Frame(), (Journal{"A", "B"}));
    LookAt(0.f);
    EXPECT_EQ(Frame(), (Journal{"C"}));
    EXPECT_EQ(engine.region().SleepingCount(), 2u);
}

TEST_F(ActiveRegionTest, OnlyObjectsAllOfWhoseStepsMaySleepSleep) {
    const struct {
        const char* what;
        void (*mark)(GameObject& object, GameObject& parent);
    } cases[] = {
        {"a component that may not sleep", [](GameObject& o, GameObject&) { o.GetComponent<Walker>()->maySleep = false; }},
        {"a second component that may not sleep",
         [](GameObject& o, GameObject&) {
             Journal* journal = o.GetComponent<Walker>()->journal;
             auto& second = o.AddComponent<Walker>();
             second.journal = journal;
             second.maySleep = false;
         }},
        {"marked to stay awake", [](GameObject& o, GameObject&) { o.AddComponent<StayAwake>(); }},
        {"below an object marked to stay awake", [](GameObject&, GameObject& p) { p.AddComponent<StayAwake>(); }},
    };
    for (const auto& c : cases) {
        GameObject& parent = engine.CreateObject(std::string("Holder of ") + c.what);
        GameObject& far = Place("Far", 200.f, &parent);
        c.mark(far, parent);
        Frame();
        const Journal updated = Frame();
        EXPECT_NE(std::find(updated.begin(), updated.end(), "Far"), updated.end()) << c.what;
        engine.Destroy(parent);
        engine.Tick(kFrame);
    }
}

TEST_F(ActiveRegionTest, WithoutACameraNothingSleeps) {
    Place("Far", 500.f);
    EXPECT_EQ(Frame(), Journal{});
    camera.GetComponent<Camera>()->set_enabled(false);
    EXPECT_EQ(Frame(), (Journal{"Far"}));
    EXPECT_EQ(engine.region().SleepingCount(), 0u);
}

TEST_F(ActiveRegionTest, ASleepingObjectSwitchedOffAndOnNearTheViewStepsAgainAtOnce) {
    GameObject& pooled = Place("Pooled", 300.f);
    EXPECT_EQ(Frame(), Journal{});
    // A pool takes it back and hands it out in view, between two frames.
    pooled.SetActive(false);
    pooled.transform().set_position({5.f, 0.f, 0.f});
    pooled.SetActive(true);
    EXPECT_EQ(Frame(), (Journal{"Pooled"}));
    EXPECT_FALSE(pooled.asleep());
}

// Real components far away: an idle brain sleeps and its time in the state stops; marked to stay
// awake, or moving its character, it goes on counting, as does a pooled object's life time,
// which may never sleep.
TEST_F(ActiveRegionTest, FarAwayCountdownsRunWhereTheyMust) {
    auto brainAt = [&](const char* name, bool stayAwake, bool wanders) -> framework::AIBrain& {
        GameObject& object = engine.CreateObject(name);
        object.transform().set_position({400.f, 0.f, 0.f});
        if (stayAwake) object.AddComponent<StayAwake>();
        auto& brain = object.AddComponent<framework::AIBrain>();
        brain.States.states = {{"Wait", {}, {}}};
        if (wanders) brain.States.states[0].Actions.emplace_back(object.AddComponent<Wander>());
        return brain;
    };
    framework::AIBrain& sleeper = brainAt("Raptor", false, false);
    framework::AIBrain& boss = brainAt("Boss", true, false);
    framework::AIBrain& patrol = brainAt("Patrol", false, true);
    GameObject& fireball = engine.CreateObject("Fireball");
    fireball.transform().set_position({-400.f, 0.f, 0.f});
    fireball.AddComponent<framework::PoolableObject>().LifeTime = 0.5f;
    for (int i = 0; i < 60; ++i) engine.Tick(kFrame);
    EXPECT_EQ(sleeper.TimeInThisState, 0.f);
    EXPECT_NEAR(boss.TimeInThisState, 1.f, 0.05f);
    EXPECT_NEAR(patrol.TimeInThisState, 1.f, 0.05f);
    EXPECT_NEAR(patrol.transform().position().x, 406.f, 0.2f) << "it walked its 60 steps";
    EXPECT_FALSE(fireball.activeSelf()) << "its life time ran out far from the view";
    // The view comes near: the raptor's brain counts from where it stopped.
    LookAt(400.f);
    for (int i = 0; i < 30; ++i) engine.Tick(kFrame);
    EXPECT_NEAR(sleeper.TimeInThisState, 0.5f, 0.05f);
}

// However small the view, nothing within kSleepDistance of it sleeps, so what senses no farther
// than kSenseReach never misses the hero in view.
TEST_F(ActiveRegionTest, NothingWithinTheSleepDistanceOfASmallViewSleeps) {
    // A view of about 3.6 × 2 units, whose own margin of one view would be far short.
    camera.GetComponent<Camera>()->orthographicSize = 1.f;
    const float edge = 1.f * Camera::kAspect;
    Place("Near", edge + ActiveRegion::kSleepDistance - 0.1f);
    GameObject& above = Place("Above", 0.f);
    above.transform().set_position({0.f, 1.f + ActiveRegion::kSleepDistance - 0.1f, 0.f});
    Place("Far", edge + ActiveRegion::kSleepDistance + 0.1f);
    EXPECT_EQ(Frame(), (Journal{"Near", "Above"}));
    EXPECT_EQ(engine.region().SleepingCount(), 1u);
}

// A brain waiting for the hero sleeps only while its question cannot be answered otherwise far
// away: a look no farther than kSenseReach, for the player only, asked every frame.
TEST_F(ActiveRegionTest, AWaitingBrainSleepsOnlyWhileItCannotSeeTheHero) {
    const struct {
        const char* what;
        float radius;
        const char* layer;
        float decisionFrequency;
        bool sleeps;
    } cases[] = {
        {"looking for the player within the sense reach", ActiveRegion::kSenseReach, "Player", 0.f, true},
        {"looking farther", ActiveRegion::kSenseReach + 0.5f, "Player", 0.f, false},
        {"looking for what the view does not follow", 5.f, "Enemies", 0.f, false},
        {"asking on a clock of its own", 5.f, "Player", 0.5f, false},
    };
    for (const auto& c : cases) {
        GameObject& raptor = engine.CreateObject(c.what);
        raptor.transform().set_position({200.f, 0.f, 0.f});
        auto& brain = raptor.AddComponent<framework::AIBrain>();
        brain.DecisionFrequency = c.decisionFrequency;
        auto& look = raptor.AddComponent<framework::AIDecisionDetectTargetRadius>();
        look.Radius = c.radius;
        look.TargetLayer = Layers::MaskOf({c.layer});
        brain.States.states = {{"Wait", {}, {{Ref<framework::AIDecision>(look), "Chase", ""}}}, {"Chase", {}, {}}};
        Frame();
        Frame();
        EXPECT_EQ(raptor.asleep(), c.sleeps) << c.what;
        engine.Destroy(raptor);
        engine.Tick(kFrame);
    }
}

}  // namespace
}  // namespace engine
