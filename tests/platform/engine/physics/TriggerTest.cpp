/*
 * Drives an Engine frame by frame and checks which trigger contacts it reports, what the overlap
 * and ray queries find, and how colliders follow their objects and add to a body's mass. Objects
 * are placed or moved, the engine is ticked, and the StepJournal components write what they are
 * told into one shared list. TakeSteps then reads and empties that list, so an expectation covers
 * only the steps since the previous call. The larger tests compare the reports with Box2D's own
 * shape test, used as the reference.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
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

// The Trigger helper makes a 2×2 trigger box with a StepJournal; Body makes an object with a box
// of the default 1×1 size and no journal. Between such a pair only the trigger's side is written
// down, so one entry gives one step.
class TriggerTest : public ::testing::Test {
protected:
    TriggerTest() { StepJournal::journal = &steps; }
    // The journal pointer is static and outlives the fixture. This body runs before the members
    // are destroyed, so the pointer is cleared while steps still exists and does not dangle into
    // the next test.
    ~TriggerTest() override { StepJournal::journal = nullptr; }

    GameObject& Trigger(Vector3 at, bool withBody = false, const char* name = "Trigger") {
        GameObject& object = engine.CreateObject(name);
        object.transform().set_position(at);
        // Kinematic bodies are not moved by gravity or contacts in Box2D, so an object stays where
        // the test puts it.
        if (withBody) object.AddComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Kinematic;
        auto& box = object.AddComponent<BoxCollider2D>();
        box.isTrigger = true;
        box.size = {2.f, 2.f};
        // Called after the fields are written, so that it sees the finished size and trigger flag.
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
    // Keeps the entries that contain "Enter" or "Exit" and drops the rest, then empties the
    // journal. The words are looked for anywhere in the entry, so an object whose name contains
    // one of them would let its other steps through.
    Steps TakeSteps() {
        Steps taken;
        for (auto& s : steps)
            if (s.find("Enter") != std::string::npos || s.find("Exit") != std::string::npos) taken.push_back(s);
        steps.clear();
        return taken;
    }

    // Declared before the engine and so destroyed after it: the list is there for as long as the
    // engine's objects are.
    Steps steps;
    Engine engine;
};

TEST_F(TriggerTest, ABodyMovedByCodeEntersAndLeaves) {
    Trigger({0, 0, 0});
    GameObject& hero = Body("Hero", {10, 0, 0}, true);
    engine.Tick(0.1f);
    EXPECT_TRUE(TakeSteps().empty());
    // The trigger covers x -1 to 1 and the hero, one unit wide, now covers 0 to 1. Two ticks
    // follow to show that staying inside does not repeat the entry.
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
    // The pair overlaps in every case, so only the bodies decide the outcome: with none on either
    // side nothing is reported, and one on either side is enough.
    for (const Case c : {Case{false, false, false}, Case{false, true, true}, Case{true, false, true}, Case{true, true, true}}) {
        GameObject& trigger = Trigger({0, 0, 0}, c.triggerBody);
        GameObject& other = Body("Other", {0.5f, 0, 0}, c.otherBody);
        engine.Tick(0.1f);
        EXPECT_EQ(TakeSteps().size(), c.reported ? 1u : 0u) << "trigger body " << c.triggerBody << ", other body " << c.otherBody;
        engine.Destroy(trigger);
        engine.Destroy(other);
        // This tick and the clear below keep the steps of the destroyed pair out of the next
        // case's count.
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

    // Only the listening component is switched off; the trigger's collider stays on and the hero
    // comes back inside it, so the silence is due to the listener alone.
    trigger.GetComponent<StepJournal>()->set_enabled(false);
    hero.SetActive(true);
    engine.Tick(0.1f);
    EXPECT_TRUE(TakeSteps().empty());
}

// The hero stays 20 units away, so its shape does not meet the trigger and the contact exists only
// by script. The second ScriptEnter adds no step, and the tick that follows does not end the
// contact although the shapes are apart.
TEST_F(TriggerTest, AScriptedEntryIsDeliveredOnceAndHeldUntilScriptedOut) {
    GameObject& trigger = Trigger({0, 0, 0});
    GameObject& hero = Body("Hero", {20, 0, 0}, true);
    auto& triggerBox = *trigger.GetComponent<BoxCollider2D>();
    auto& heroBox = *hero.GetComponent<BoxCollider2D>();
    engine.physics().ScriptEnter(triggerBox, heroBox);
    engine.physics().ScriptEnter(triggerBox, heroBox);
    engine.Tick(0.1f);
    // No tick runs between this call and TakeSteps, so the exit has to be delivered by the call
    // itself.
    engine.physics().ScriptExit(triggerBox, heroBox);
    EXPECT_EQ(TakeSteps(), (Steps{"Trigger.Enter(Hero)", "Trigger.Exit(Hero)"}));
}

TEST_F(TriggerTest, AColliderSwitchedOnAfterItsObjectWasMovedSitsWhereTheObjectIsNow) {
    Trigger({20, 0, 0});
    GameObject& hero = Body("Hero", {0, 0, 0}, true);
    engine.Tick(0.1f);
    auto& box = *hero.GetComponent<BoxCollider2D>();
    // The object moves while its collider is off. If the collider came back at its old place, x 0,
    // it would miss the trigger at x 20 and no entry would be reported.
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
    // Both sides carry a journal, so one contact gives two steps. B is the one moved in each case,
    // and the third row shows that a body on A, which stays still, is enough.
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
        // The order in which the two sides are told is not part of what is checked, so the steps
        // are sorted before they are compared.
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
    // The trigger now covers x 19.5 to 21.5 and the hero 19.5 to 20.5. The hero has not moved, so
    // the trigger's own move has to bring about the entry, and its move back the exit.
    trigger.transform().set_position({20.5f, 0, 0});
    engine.Tick(0.1f);
    trigger.transform().set_position({0, 0, 0});
    engine.Tick(0.1f);
    EXPECT_EQ(TakeSteps(), (Steps{"Trigger.Enter(Hero)", "Trigger.Exit(Hero)"}));
}

// Scenery colliders are placed again only when a transform on their way to the root changed:
// whatever moves them, the parent, its turn or scale, or a new parent, they follow.
TEST_F(TriggerTest, ColliderWithoutABodyFollowsWhateverMovesIt) {
    // Each move takes the wall from x 15 to x 30. Moved: 15 + 15. Turned by 180 degrees, the local
    // 15 points left: 45 - 15. Scaled: 2 × 15. Under the other parent, which stands at 15, the
    // kept local place gives 15 + 15. One pair of queries therefore serves all the cases.
    const struct {
        const char* what;
        void (*move)(GameObject& holder, GameObject& other, GameObject& wall);
    } cases[] = {
        {"its parent moved",
         [](GameObject& holder, GameObject&, GameObject&) {
             holder.transform().set_position({15.f, 0.f, 0.f});
         }},
        {"its parent turned",
         [](GameObject& holder, GameObject&, GameObject&) {
             holder.transform().set_position({45.f, 0.f, 0.f});
             holder.transform().set_rotation(180.f);
         }},
        {"its parent scaled",
         [](GameObject& holder, GameObject&, GameObject&) {
             holder.transform().set_localScale({2.f, 1.f, 1.f});
         }},
        {"given a parent elsewhere, keeping its local place",
         [](GameObject&, GameObject& other, GameObject& wall) { wall.SetParent(&other, false); }},
    };
    for (const auto& c : cases) {
        for (const bool trigger : {false, true}) {
            GameObject& holder = engine.CreateObject("Holder");
            GameObject& other = engine.CreateObject("Other");
            GameObject& wall = engine.CreateObject("Wall", &holder);
            wall.transform().set_localPosition({15.f, 0.f, 0.f});
            auto& box = wall.AddComponent<BoxCollider2D>();
            box.isTrigger = trigger;
            box.size = {2.f, 2.f};
            box.OnValidate();
            engine.Tick(0.1f);
            // The other object moves and gets a tick of its own before the wall is hung below it.
            // Its transform is then no longer freshly changed, and the new parent alone must cause
            // the wall to be placed again.
            other.transform().set_position({15.f, 0.f, 0.f});
            engine.Tick(0.1f);
            c.move(holder, other, wall);
            engine.Tick(0.1f);
            const std::vector<Collider2D*> atNewPlace = Physics2D::OverlapCircleAll({30.f, 0.f}, 0.5f);
            const std::vector<Collider2D*> atOldPlace = Physics2D::OverlapCircleAll({15.f, 0.f}, 0.5f);
            // Comparing the whole list also shows that the collider is found once and that nothing
            // else is there; the query at the old place shows that nothing was left behind.
            EXPECT_EQ(atNewPlace, std::vector<Collider2D*>{&box}) << c.what << (trigger ? ", a trigger" : "");
            EXPECT_TRUE(atOldPlace.empty()) << c.what << (trigger ? ", a trigger" : "");
            engine.Destroy(holder);
            engine.Destroy(other);
            engine.Tick(0.1f);
        }
    }
}

TEST_F(TriggerTest, ATriggerOnABodyCarriedByTheSimulationReportsWhereTheBodyIsNow) {
    Body("Crate", {0, -5, 0}, true);
    GameObject& sensor = Trigger({0, 0, 0}, true, "Sensor");
    auto& body = *sensor.GetComponent<Rigidbody2D>();
    // As a dynamic body the sensor falls under gravity towards the crate, which is kinematic and
    // stays at y -5. No code moves the sensor, so the trigger has to follow the body through the
    // simulation.
    body.bodyType = RigidbodyType2D::Dynamic;
    body.OnValidate();
    Steps taken;
    // Stops at the first report, so the position checked below is the one at contact. The limit of
    // 180 frames, three seconds of simulated time, makes a missed entry fail instead of looping
    // on.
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
    // The centre is the mean of the two centres weighted by mass: (1 × 0 + π × 2) / (1 + π), about
    // 1.52.
    EXPECT_NEAR(body.body()->GetLocalCenter().x, 2.f * std::numbers::pi_v<float> / mass, 1e-4f);
    // The mass is read straight after each switch with no tick between, so turning a collider off
    // or on must update the body at once.
    sensor.set_enabled(false);
    EXPECT_NEAR(body.body()->GetMass(), 1.f, 1e-6f);
    EXPECT_NEAR(body.body()->GetLocalCenter().x, 0.f, 1e-6f);
    sensor.set_enabled(true);
    object.GetComponent<BoxCollider2D>()->set_enabled(false);
    EXPECT_NEAR(body.body()->GetMass(), std::numbers::pi_v<float>, 1e-4f);
}

// The circle covers x -1 to 1. Wall covers -0.5 to 0.5, Zone 0 to 2 and Sensor -2 to 0, so all
// three meet it, while Far at 30 does not.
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
    // Only the first place is fixed, for the solid collider. The two triggers may come in either
    // order, so they alone are sorted.
    std::sort(found.begin() + 1, found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"Wall", "Sensor", "Zone"}));
}

TEST_F(TriggerTest, ABodyTakenOutOfTheSimulationLeavesAndComesBack) {
    Trigger({0, 0, 0});
    GameObject& hero = Body("Hero", {0.5f, 0, 0}, true);
    engine.Tick(0.1f);
    auto& body = *hero.GetComponent<Rigidbody2D>();
    // The hero stays at the same place throughout, so the exit and the second entry can come only
    // from the change of simulated.
    body.simulated = false;
    body.OnValidate();
    engine.Tick(0.1f);
    body.simulated = true;
    body.OnValidate();
    engine.Tick(0.1f);
    EXPECT_EQ(TakeSteps(), (Steps{"Trigger.Enter(Hero)", "Trigger.Exit(Hero)", "Trigger.Enter(Hero)"}));
}

// Captures the shape a collider builds, to test it against others the way Box2D does.
class CapturedShape final : public ShapeSink {
public:
    // Keeps a copy, so the result outlives the shape passed in. Whatever is not a circle is taken
    // for a polygon, and isCircle is not reset, so one object should capture one shape only.
    void Add(const b2Shape& shape) override {
        if (shape.GetType() == b2Shape::e_circle) circle = static_cast<const b2CircleShape&>(shape), isCircle = true;
        else polygon = static_cast<const b2PolygonShape&>(shape);
    }
    // The cast gives both branches the common base type, without which the conditional would not
    // compile. The reference points into this object and is valid only as long as it is.
    [[nodiscard]] const b2Shape& shape() const { return isCircle ? static_cast<const b2Shape&>(circle) : polygon; }

private:
    b2CircleShape circle;
    b2PolygonShape polygon;
    bool isCircle = false;
};

// Static triggers of both shapes, some turned, and bodies wandering among them: after every step
// the pairs reported as in contact are exactly those Box2D's shape test finds, pair by pair.
TEST_F(TriggerTest, ThePairsInContactAreThoseWhoseShapesOverlapTestedOneByOne) {
    // A fixed seed repeats the same layout and walk on each run, so a failing frame can be
    // reproduced.
    std::mt19937 random(3);
    auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
    struct Placed {
        GameObject* object = nullptr;
        Collider2D* collider = nullptr;
    };
    // Sized up front and filled in place: a captured Box2D shape is never copied, since Box2D
    // leaves a polygon's unused vertices uninitialised.
    constexpr int kTriggers = 40;
    std::vector<Placed> triggers(kTriggers);
    std::vector<CapturedShape> triggerShapes(kTriggers);
    for (int i = 0; i < kTriggers; ++i) {
        GameObject& object = engine.CreateObject("T" + std::to_string(i));
        object.transform().set_position({uniform(0, 60), uniform(0, 8), 0});
        Collider2D* collider = nullptr;
        // Every third trigger is a circle. Of the boxes, those with an even number are turned by
        // up to 90 degrees and the odd ones stay upright.
        if (i % 3 == 0) {
            auto& circle = object.AddComponent<CircleCollider2D>();
            circle.radius = uniform(0.2f, 2.f);
            collider = &circle;
        } else {
            object.transform().set_rotation(i % 2 == 0 ? uniform(0, 90) : 0.f);
            auto& box = object.AddComponent<BoxCollider2D>();
            box.size = {uniform(0.2f, 5.f), uniform(0.2f, 3.f)};
            collider = &box;
        }
        collider->isTrigger = true;
        collider->OnValidate();
        object.AddComponent<StepJournal>();
        triggers[i] = {&object, collider};
        // Built with no offset or turn and at scale 1, the shape is in the trigger's own frame;
        // the comparison below adds position and rotation through triggerAt.
        collider->BuildShape({0, 0}, 0.f, {1, 1}, triggerShapes[i]);
    }
    std::vector<Placed> bodies;
    for (int i = 0; i < 80; ++i) {
        GameObject& object = engine.CreateObject("B" + std::to_string(i));
        object.transform().set_position({uniform(0, 60), uniform(0, 8), 0});
        auto& rb = object.AddComponent<Rigidbody2D>();
        rb.bodyType = RigidbodyType2D::Kinematic;
        rb.OnValidate();
        Collider2D* collider = nullptr;
        if (i % 2 == 0) collider = &object.AddComponent<CircleCollider2D>();
        else collider = &object.AddComponent<BoxCollider2D>();
        bodies.push_back({&object, collider});
    }

    // The contacts as the journal tells them, carried from frame to frame: an entry adds a pair
    // and an exit removes it. A missed or surplus report therefore shows up as a difference from
    // the expected set.
    std::set<std::string> inContact;
    for (int frame = 0; frame < 90; ++frame) {
        for (Placed& body : bodies) {
            const Vector3 at = body.object->transform().position();
            // Small random steps make bodies cross the triggers' edges in both directions, and the
            // clamp keeps them in the 60 × 8 area where the triggers are.
            body.object->transform().set_position(
                {std::clamp(at.x + uniform(-0.6f, 0.6f), 0.f, 60.f), std::clamp(at.y + uniform(-0.3f, 0.3f), 0.f, 8.f), 0});
        }
        engine.Tick(1.f / 60.f);
        for (const std::string& step : TakeSteps()) {
            const auto dot = step.find('.');
            // Turns "T3.Enter(B7)" into "T3/B7": the part before the dot, then what stands between
            // the brackets. This relies on object names without dots or brackets.
            const std::string pair = step.substr(0, dot) + "/" + step.substr(step.find('(') + 1, step.size() - step.find('(') - 2);
            if (step.compare(dot + 1, 5, "Enter") == 0) EXPECT_TRUE(inContact.insert(pair).second) << pair << " entered twice";
            else EXPECT_EQ(inContact.erase(pair), 1u) << pair << " left without entering";
        }
        // Worked out afresh each frame from all 40 × 80 pairs, without any search structure, so it
        // does not depend on how the engine finds its contacts.
        std::set<std::string> expected;
        for (int i = 0; i < kTriggers; ++i) {
            const Placed& trigger = triggers[i];
            const Transform& t = trigger.object->transform();
            const b2Transform triggerAt(b2Vec2(t.position().x, t.position().y), b2Rot(t.rotation() * std::numbers::pi_v<float> / 180.f));
            for (const Placed& body : bodies) {
                const b2Fixture& fixture = *body.collider->fixture();
                if (b2TestOverlap(&triggerShapes[i].shape(), 0, fixture.GetShape(), 0, triggerAt, fixture.GetBody()->GetTransform()))
                    expected.insert(trigger.object->name() + "/" + body.object->name());
            }
        }
        ASSERT_EQ(inContact, expected) << "after frame " << frame;
    }
}

// Box2D's shape test counts shapes closer than a hair as touching; the engine reports them too.
TEST_F(TriggerTest, ShapesAHairApartAreInContactAsBox2DTestsThem) {
    GameObject& trigger = Trigger({0, 0, 0});
    GameObject& ball = engine.CreateObject("Ball");
    // The 2×2 box ends at x 1.01 (Box2D rounds polygons by 0.01); the ball's left edge is a
    // little past it, closer than Box2D's tolerance.
    ball.transform().set_position({1.5100004f, 0, 0});
    auto& rb = ball.AddComponent<Rigidbody2D>();
    rb.bodyType = RigidbodyType2D::Kinematic;
    rb.OnValidate();
    auto& circle = ball.AddComponent<CircleCollider2D>();
    engine.Tick(0.1f);
    CapturedShape box;
    trigger.GetComponent<BoxCollider2D>()->BuildShape({0, 0}, 0.f, {1, 1}, box);
    const b2Fixture& fixture = *circle.fixture();
    b2AABB ballBox = fixture.GetAABB(0);
    // Both assertions establish the special case first: the bounding boxes are apart, yet Box2D's
    // shape test says the shapes touch. A search by bounding boxes alone would miss this pair. If
    // either failed, the entry expected at the end would prove nothing about it.
    ASSERT_GT(ballBox.lowerBound.x, 1.01f) << "the boxes of the two shapes do not meet";
    ASSERT_TRUE(
        b2TestOverlap(&box.shape(), 0, fixture.GetShape(), 0, b2Transform(b2Vec2(0, 0), b2Rot(0)), fixture.GetBody()->GetTransform()));
    EXPECT_EQ(TakeSteps(), (Steps{"Trigger.Enter(Ball)"}));
}

// The boxes are one unit wide, so along the ray Sensor covers x 1.5 to 2.5, Near 3.5 to 4.5 and
// Far 7.5 to 8.5. No tick runs before the rays are cast, so the colliders must be in place as soon
// as they are set up.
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

    // The ray passes through Sensor, a trigger, and stops at Near's left side, 3.5 away, whose
    // normal points back along the ray.
    const RaycastHit2D any = Physics2D::Raycast({0, 0}, {1, 0}, 20.f, LayerMask::Everything());
    ASSERT_TRUE(any);
    EXPECT_EQ(any.collider->name(), "Near");
    EXPECT_NEAR(any.distance, 3.5f, 1e-4f);
    EXPECT_NEAR(any.normal.x, -1.f, 1e-4f);

    // Bit 8 selects layer 8, which Sensor and Far share. Near is left out by the mask and Sensor
    // for being a trigger, so Far is the hit.
    const RaycastHit2D masked = Physics2D::Raycast({0, 0}, {1, 0}, 20.f, LayerMask{1u << 8});
    ASSERT_TRUE(masked);
    EXPECT_EQ(masked.collider->name(), "Far");

    // Three misses: a ray of length 3 ends before Near at 3.5, nothing stands to the left, and a
    // direction of zero length hits nothing.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 3.f, LayerMask::Everything()));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}, 20.f, LayerMask::Everything()));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 20.f, LayerMask::Everything()));
}

}  // namespace
}  // namespace engine
