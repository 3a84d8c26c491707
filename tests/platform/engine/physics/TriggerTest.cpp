#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include <box2d/b2_body.h>
#include "platform/engine/core/Engine.h"

#include <algorithm>

#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "support/TestComponents.h"

namespace engine {
namespace {

using testing_support::StepJournal;
using Steps = std::vector<std::string>;

class TriggerTest : public ::testing::Test {
protected:
    TriggerTest() { StepJournal::journal = &steps; }
    ~TriggerTest() override { StepJournal::journal = nullptr; }

    GameObject& Trigger(Vector3 at, bool withBody = false, const char* name = "Trigger") {
        GameObject& object = engine.CreateObject(name);
        object.transform().set_position(at);
        if (withBody) object.AddComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Kinematic;
        auto& box = object.AddComponent<BoxCollider2D>();
        box.isTrigger = true;
        box.size = {2.f, 2.f};
        box.OnValidate();
        object.AddComponent<StepJournal>();
        return object;
    }
    GameObject& Body(const char* name, Vector3 at, bool withBody) {
        GameObject& object = engine.CreateObject(name);
        object.transform().set_position(at);
        if (withBody) {
            auto& body = object.AddComponent<Rigidbody2D>();
            body.bodyType = RigidbodyType2D::Kinematic;
            body.OnValidate();
        }
        object.AddComponent<BoxCollider2D>();
        return object;
    }
    Steps TakeSteps() {
        Steps taken;
        for (auto& s : steps)
            if (s.find("Enter") != std::string::npos || s.find("Exit") != std::string::npos) taken.push_back(s);
        steps.clear();
        return taken;
    }

    Steps steps;
    Engine engine;
};

TEST_F(TriggerTest, ABodyMovedByCodeEntersAndLeaves) {
    Trigger({0, 0, 0});
    GameObject& hero = Body("Hero", {10, 0, 0}, true);
    engine.Tick(0.1f);
    EXPECT_TRUE(TakeSteps().empty());
    hero.transform().set_position({0.5f, 0, 0});
    engine.Tick(0.1f);
    engine.Tick(0.1f);
    EXPECT_EQ(TakeSteps(), (Steps{"Trigger.Enter(Hero)"}));
    hero.transform().set_position({10, 0, 0});
    engine.Tick(0.1f);
    EXPECT_EQ(TakeSteps(), (Steps{"Trigger.Exit(Hero)"}));
}

TEST_F(TriggerTest, OnlyPairsWhereOneSideHasABodyAreReported) {
    struct Case {
        bool triggerBody;
        bool otherBody;
        bool reported;
    };
    for (const Case c : {Case{false, false, false}, Case{false, true, true}, Case{true, false, true}, Case{true, true, true}}) {
        GameObject& trigger = Trigger({0, 0, 0}, c.triggerBody);
        GameObject& other = Body("Other", {0.5f, 0, 0}, c.otherBody);
        engine.Tick(0.1f);
        EXPECT_EQ(TakeSteps().size(), c.reported ? 1u : 0u) << "trigger body " << c.triggerBody << ", other body " << c.otherBody;
        engine.Destroy(trigger);
        engine.Destroy(other);
        engine.Tick(0.1f);
        steps.clear();
    }
}

TEST_F(TriggerTest, ADeactivatedBodyLeavesAndADisabledTriggerHearsNothing) {
    GameObject& trigger = Trigger({0, 0, 0});
    GameObject& hero = Body("Hero", {0, 0, 0}, true);
    engine.Tick(0.1f);
    hero.SetActive(false);
    engine.Tick(0.1f);
    EXPECT_EQ(TakeSteps(), (Steps{"Trigger.Enter(Hero)", "Trigger.Exit(Hero)"}));

    trigger.GetComponent<StepJournal>()->set_enabled(false);
    hero.SetActive(true);
    engine.Tick(0.1f);
    EXPECT_TRUE(TakeSteps().empty());
}

TEST_F(TriggerTest, AScriptedEntryIsDeliveredOnceAndHeldUntilScriptedOut) {
    GameObject& trigger = Trigger({0, 0, 0});
    GameObject& hero = Body("Hero", {20, 0, 0}, true);
    auto& triggerBox = *trigger.GetComponent<BoxCollider2D>();
    auto& heroBox = *hero.GetComponent<BoxCollider2D>();
    engine.physics().ScriptEnter(triggerBox, heroBox);
    engine.physics().ScriptEnter(triggerBox, heroBox);
    engine.Tick(0.1f);
    engine.physics().ScriptExit(triggerBox, heroBox);
    EXPECT_EQ(TakeSteps(), (Steps{"Trigger.Enter(Hero)", "Trigger.Exit(Hero)"}));
}

TEST_F(TriggerTest, AColliderSwitchedOnAfterItsObjectWasMovedSitsWhereTheObjectIsNow) {
    Trigger({20, 0, 0});
    GameObject& hero = Body("Hero", {0, 0, 0}, true);
    engine.Tick(0.1f);
    auto& box = *hero.GetComponent<BoxCollider2D>();
    box.set_enabled(false);
    hero.transform().set_position({20, 0, 0});
    box.set_enabled(true);
    engine.Tick(0.1f);
    EXPECT_EQ(TakeSteps(), (Steps{"Trigger.Enter(Hero)"}));
}

TEST_F(TriggerTest, TriggersEnterEachOtherOnlyWhenOneOfThemMovesWithABody) {
    struct Case {
        bool firstBody;
        bool secondBody;
        Steps reported;
    };
    const Case cases[] = {
        {false, false, {}},
        {false, true, {"A.Enter(B)", "B.Enter(A)"}},
        {true, false, {"A.Enter(B)", "B.Enter(A)"}},
        {true, true, {"A.Enter(B)", "B.Enter(A)"}},
    };
    for (const Case& c : cases) {
        GameObject& first = Trigger({0, 0, 0}, c.firstBody, "A");
        GameObject& second = Trigger({10, 0, 0}, c.secondBody, "B");
        engine.Tick(0.1f);
        second.transform().set_position({1, 0, 0});
        engine.Tick(0.1f);
        Steps taken = TakeSteps();
        std::sort(taken.begin(), taken.end());
        EXPECT_EQ(taken, c.reported) << "first body " << c.firstBody << ", second body " << c.secondBody;
        second.transform().set_position({10, 0, 0});
        engine.Tick(0.1f);
        EXPECT_EQ(TakeSteps().size(), c.reported.size()) << "the exits, first body " << c.firstBody << ", second body " << c.secondBody;
        engine.Destroy(first);
        engine.Destroy(second);
        engine.Tick(0.1f);
        steps.clear();
    }
}

TEST_F(TriggerTest, ATriggerWithoutABodyMovedByCodeTakesInTheBodiesWhereItLands) {
    GameObject& trigger = Trigger({0, 0, 0});
    Body("Hero", {20, 0, 0}, true);
    engine.Tick(0.1f);
    trigger.transform().set_position({20.5f, 0, 0});
    engine.Tick(0.1f);
    trigger.transform().set_position({0, 0, 0});
    engine.Tick(0.1f);
    EXPECT_EQ(TakeSteps(), (Steps{"Trigger.Enter(Hero)", "Trigger.Exit(Hero)"}));
}

TEST_F(TriggerTest, ATriggerOnABodyCarriedByTheSimulationReportsWhereTheBodyIsNow) {
    Body("Crate", {0, -5, 0}, true);
    GameObject& sensor = Trigger({0, 0, 0}, true, "Sensor");
    auto& body = *sensor.GetComponent<Rigidbody2D>();
    body.bodyType = RigidbodyType2D::Dynamic;
    body.OnValidate();
    Steps taken;
    for (int frame = 0; frame < 180 && taken.empty(); ++frame) {
        engine.Tick(1.f / 60.f);
        taken = TakeSteps();
    }
    EXPECT_EQ(taken, (Steps{"Sensor.Enter(Crate)"}));
    // The 2×2 sensor and the 1×1 crate touch once their centres are 1.5 apart.
    EXPECT_NEAR(sensor.transform().position().y, -3.5f, 0.5f);
}

TEST_F(TriggerTest, ABodysTriggersWeighAsMuchAsItsSolidColliders) {
    GameObject& object = Body("Crate", {0, 0, 0}, true);
    auto& body = *object.GetComponent<Rigidbody2D>();
    body.bodyType = RigidbodyType2D::Dynamic;
    body.OnValidate();
    auto& sensor = object.AddComponent<CircleCollider2D>();
    sensor.isTrigger = true;
    sensor.radius = 1.f;
    sensor.offset = {2.f, 0.f};
    sensor.OnValidate();
    // The 1×1 box and a circle of radius 1 two units to its right, at a density of 1.
    const float mass = 1.f + std::numbers::pi_v<float>;
    EXPECT_NEAR(body.body()->GetMass(), mass, 1e-4f);
    EXPECT_NEAR(body.body()->GetLocalCenter().x, 2.f * std::numbers::pi_v<float> / mass, 1e-4f);
    sensor.set_enabled(false);
    EXPECT_NEAR(body.body()->GetMass(), 1.f, 1e-6f);
    EXPECT_NEAR(body.body()->GetLocalCenter().x, 0.f, 1e-6f);
    sensor.set_enabled(true);
    object.GetComponent<BoxCollider2D>()->set_enabled(false);
    EXPECT_NEAR(body.body()->GetMass(), std::numbers::pi_v<float>, 1e-4f);
}

TEST_F(TriggerTest, OverlapCircleAllFindsSolidCollidersThenTriggersWithAndWithoutBodies) {
    Body("Wall", {0, 0, 0}, false);
    Trigger({1, 0, 0}, false, "Zone");
    Trigger({-1, 0, 0}, true, "Sensor");
    Body("Far", {30, 0, 0}, true);
    engine.Tick(0.1f);
    std::vector<std::string> found;
    for (Collider2D* collider : Physics2D::OverlapCircleAll({0, 0}, 1.f)) found.push_back(collider->name());
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], "Wall");
    std::sort(found.begin() + 1, found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"Wall", "Sensor", "Zone"}));
}

TEST(RaycastTest, HitsTheNearestSolidColliderOnTheMaskOnly) {
    Engine engine;
    auto wall = [&](const char* name, float x, int layer, bool trigger) {
        GameObject& object = engine.CreateObject(name);
        object.set_layer(layer);
        object.transform().set_position({x, 0, 0});
        auto& box = object.AddComponent<BoxCollider2D>();
        box.isTrigger = trigger;
        box.OnValidate();
    };
    wall("Sensor", 2, 8, true);
    wall("Near", 4, 9, false);
    wall("Far", 8, 8, false);

    const RaycastHit2D any = Physics2D::Raycast({0, 0}, {1, 0}, 20.f, LayerMask::Everything());
    ASSERT_TRUE(any);
    EXPECT_EQ(any.collider->name(), "Near");
    EXPECT_NEAR(any.distance, 3.5f, 1e-4f);
    EXPECT_NEAR(any.normal.x, -1.f, 1e-4f);

    const RaycastHit2D masked = Physics2D::Raycast({0, 0}, {1, 0}, 20.f, LayerMask{1u << 8});
    ASSERT_TRUE(masked);
    EXPECT_EQ(masked.collider->name(), "Far");

    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 3.f, LayerMask::Everything()));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}, 20.f, LayerMask::Everything()));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 20.f, LayerMask::Everything()));
}

}  // namespace
}  // namespace engine
