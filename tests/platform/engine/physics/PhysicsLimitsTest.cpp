/*
 * Feeds the engine values at and beyond its limits and checks that it refuses them and stays
 * usable. Setters must throw ArgumentError and leave the state as it was. Colliders take their
 * values through plain fields, so theirs are checked when the object is activated, and a bad one
 * is logged and left without a fixture. The later tests cover the budget of broad-phase pairs, a
 * body flying out of the world, and queries with unusable input. The fixture gives its tests a
 * fresh engine; the pair limit test builds its own engines so that it can set a smaller budget.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/EngineLimits.h"
#include "platform/engine/core/Errors.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class PhysicsLimitsTest : public ::testing::Test {
protected:
    // The object is placed before its components are added, so the collider is created where the
    // test wants it. On an active object it counts in the broad phase at once, which the tile test
    // below relies on when it reads the pair count before the first Tick.
    GameObject& Box(const char* name, Vector3 at, bool withBody = false) {
        GameObject& object = engine.CreateObject(name);
        object.transform().set_position(at);
        if (withBody) object.AddComponent<Rigidbody2D>();
        object.AddComponent<BoxCollider2D>();
        return object;
    }

    Engine engine;
};

TEST_F(PhysicsLimitsTest, ASetterRefusesAValueOutOfRangeAndKeepsTheOldOne) {
    GameObject& object = Box("Hero", {1.f, 2.f, 0.f}, true);
    Transform& transform = object.transform();
    auto& body = *object.GetComponent<Rigidbody2D>();
    // A velocity other than zero, so that a refused call which reset it would show in the printed
    // state.
    body.set_velocity({3.f, 4.f});
    // What each setter holds, printed, so one table covers them all.
    auto state = [&] {
        const Vector3 p = transform.position();
        const Vector3 s = transform.localScale();
        const Vector2 v = body.velocity();
        const Vector2 g = Physics2D::gravity();
        return std::to_string(p.x) + "," + std::to_string(p.y) + " r" + std::to_string(transform.rotation()) + " s" + std::to_string(s.x) +
               " v" + std::to_string(v.x) + "," + std::to_string(v.y) + " g" + std::to_string(g.y) + " t" +
               std::to_string(Time::timeScale()) + " f" + std::to_string(engine.frame());
    };
    const std::string before = state();
    // The printed state says nothing about how many objects exist. The root count catches a
    // refused Instantiate that leaves a half-made copy in the scene.
    const std::size_t roots = engine.LoadedScenes().front()->roots().size();
    struct Case {
        const char* what;
        std::function<void()> set;
    };
    const Case cases[] = {
        {"position at -inf",
         [&] {
             transform.set_position({0.f, -kInf, 0.f});
         }},
        {"position beyond the world",
         [&] {
             transform.set_position({2e6f, 0.f, 0.f});
         }},
        {"local position NaN",
         [&] {
             transform.set_localPosition({kNaN, 0.f, 0.f});
         }},
        {"Translate out of the world",
         [&] {
             // The sum is what leaves the world here: the object stands at y = 2, so the move
             // would take it to about 1,500,002, past the limit of 1,000,000.
             transform.Translate({0.f, 1.5e6f, 0.f});
         }},
        {"rotation NaN", [&] { transform.set_rotation(kNaN); }},
        {"scale too large",
         [&] {
             transform.set_localScale({1e5f, 1.f, 1.f});
         }},
        {"velocity too fast",
         [&] {
             body.set_velocity({0.f, 1e6f});
         }},
        {"MovePosition to inf",
         [&] {
             body.MovePosition({kInf, 0.f});
         }},
        {"gravity too strong",
         [&] {
             Physics2D::set_gravity({0.f, -1e9f});
         }},
        {"time scale negative", [&] { Time::set_timeScale(-1.f); }},
        {"time scale too large", [&] { Time::set_timeScale(1e9f); }},
        {"time scale NaN", [&] { Time::set_timeScale(kNaN); }},
        {"frame of NaN seconds", [&] { engine.Tick(kNaN); }},
        {"frame of an hour", [&] { engine.Tick(3600.f); }},
        {"a copy placed at NaN",
         [&] {
             engine.Instantiate(object, Vector3{kNaN, 0.f, 0.f});
         }},
    };
    // The cases share one object and run in order, so each starts from the state the one before it
    // had to preserve. A setter that lets a value through therefore fails the later cases as well;
    // look at the first failure.
    for (const Case& c : cases) {
        EXPECT_THROW(c.set(), ArgumentError) << c.what;
        EXPECT_EQ(state(), before) << c.what;
    }
    EXPECT_EQ(engine.LoadedScenes().front()->roots().size(), roots);
}

TEST_F(PhysicsLimitsTest, AnErrorSaysWhichValueAndTheRangeItMustLieIn) {
    Transform& transform = engine.CreateObject("Hero").transform();
    // Returns the error's text, or "accepted" if nothing was thrown, so a missing check fails as a
    // readable text difference.
    auto message = [](const std::function<void()>& set) {
        try {
            set();
        } catch (const ArgumentError& e) {
            return std::string(e.what());
        }
        return std::string("accepted");
    };
    // One bad coordinate is enough to refuse the whole vector, and the message prints all three. A
    // value that is not finite gets its own wording, apart from one that is finite but too large.
    EXPECT_EQ(message([&] { transform.set_position({6.f, kInf, 0.f}); }), "the position [6, inf, 0] is not finite; it must lie in ±1e+06");
    EXPECT_EQ(message([&] { transform.set_localScale({1.f, 2e4f, 1.f}); }), "the scale [1, 20000, 1] is outside ±10000");
    EXPECT_EQ(message([] { Time::set_timeScale(200.f); }), "the time scale 200 is outside [0, 100]");
}

TEST_F(PhysicsLimitsTest, AColliderMadeFromValuesOutOfRangeIsRefusedWithAnErrorAndNothingReachesBox2D) {
    struct Case {
        const char* what;
        // Runs while the object is inactive and writes plain fields, so nothing is refused until
        // the object is activated again.
        std::function<void(GameObject&)> spoil;
        // Compared as the start of the logged text, so the message may go on after it.
        const char* error;
    };
    const Case cases[] = {
        {"a box as wide as the world",
         [](GameObject& o) {
             o.GetComponent<BoxCollider2D>()->size = {1e30f, 1.f};
         },
         "'Spoilt' BoxCollider2D: size [1e+30, 1] is outside (0, 10000]"},
        {"a box of no width",
         [](GameObject& o) {
             o.GetComponent<BoxCollider2D>()->size = {0.f, 1.f};
         },
         "'Spoilt' BoxCollider2D: size [0, 1] is outside (0, 10000]"},
        {"a radius of 2^64", [](GameObject& o) { o.AddComponent<CircleCollider2D>().radius = 18446744073709551616.f; },
         "'Spoilt' CircleCollider2D: radius 1.8446744e+19 is outside (0, 10000]"},
        {"an offset of inf",
         [](GameObject& o) {
             o.GetComponent<BoxCollider2D>()->offset = {kInf, 0.f};
         },
         "'Spoilt' BoxCollider2D: offset [inf, 0] is not finite"},
        {"a size in range scaled out of it",
         [](GameObject& o) {
             // The width passes the check on size alone, as 5000 is within 10000. The scale of 4
             // makes it 20000, so the product has to be checked too.
             o.GetComponent<BoxCollider2D>()->size = {5000.f, 1.f};
             o.transform().set_localScale({4.f, 1.f, 1.f});
         },
         "'Spoilt' BoxCollider2D: size × scale [20000, 1] is outside ±10000"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that the count of exactly one error below belongs to
        // this case alone.
        LogCapture log;
        GameObject& object = Box("Spoilt", {0.f, 0.f, 0.f}, true);
        // Switching the object off and on again makes the collider attach anew with the spoilt
        // values; the first attachment, made in Box, used good ones.
        object.SetActive(false);
        c.spoil(object);
        object.SetActive(true);
        Collider2D* refused = object.GetComponents<Collider2D>().back();
        EXPECT_EQ(refused->fixture(), nullptr) << c.what;
        const auto errors = log.Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.what;
        EXPECT_TRUE(errors[0].starts_with(c.error)) << c.what << "\n  gave: " << errors[0];
        // Steps the world once with the refused collider still on a live body, then once more
        // after the destruction, so that the next case starts without this object.
        engine.Tick(0.1f);
        engine.Destroy(object);
        engine.Tick(0.1f);
    }
}

TEST_F(PhysicsLimitsTest, CollidersSideBySideAddAFewPairsEachAndGiveThemBackWhenRemoved) {
    // Tile i spans i - 0.5 to i + 0.5, so tile i + 2 begins a whole unit past its edge, too far
    // for the fattened boxes to meet. That leaves one pair for each of the 199 neighbouring
    // couples.
    for (int i = 0; i < 200; ++i) Box("Tile", {static_cast<float>(i), 0.f, 0.f});
    // Each tile's fattened box reaches its left neighbour's only.
    EXPECT_EQ(engine.physics().BroadPhasePairs(), 199u);
    engine.Tick(0.1f);
    // Destroying while walking the list of roots works only because Destroy leaves that list alone
    // until the next Tick.
    for (const auto& root : engine.LoadedScenes().front()->roots()) engine.Destroy(*root);
    engine.Tick(0.1f);
    EXPECT_EQ(engine.physics().BroadPhasePairs(), 0u);
}

TEST(BroadPhaseLimitTest, APileOfOverlappingCollidersStopsAtThePairLimitWithAnErrorForEachRefusedOne) {
    // Trigger shapes are kept apart from Box2D's world, but pair the same way and count alike.
    for (const bool triggers : {false, true}) {
        // A smaller budget than the game's, so that a pile of 150 passes it (150 × 149 / 2 = 11,175).
        Engine engine(EngineOptions{.maxBroadPhasePairs = 5'000});
        LogCapture log;
        constexpr int kPile = 150;
        std::size_t attached = 0;
        for (int i = 0; i < kPile; ++i) {
            GameObject& box = engine.CreateObject("Heap");
            // isTrigger is set while the object is inactive, so the box attaches once, on
            // activation, already as the kind under test.
            box.SetActive(false);
            box.AddComponent<BoxCollider2D>().isTrigger = triggers;
            box.SetActive(true);
            if (box.GetComponent<BoxCollider2D>()->isAttached()) ++attached;
        }
        // Each accepted box pairs with every one before it, up to the budget.
        EXPECT_EQ(engine.physics().BroadPhasePairs(), attached * (attached - 1) / 2) << "triggers " << triggers;
        EXPECT_LE(engine.physics().BroadPhasePairs(), 5'000u) << "triggers " << triggers;
        // One box more would have passed the budget (101 × 100 / 2 = 5,050), so the engine did not
        // start refusing too early.
        EXPECT_GT((attached + 1) * attached / 2, 5'000u) << "triggers " << triggers;
        const auto errors = log.Texts(LogLevel::Error);
        // Each refused box logs one error, here 150 - 100 = 50 of them. Refused boxes add no
        // pairs, so the number left, 5,000 - 4,950 = 50, can be read after the loop and still
        // match the first error.
        ASSERT_EQ(errors.size(), kPile - attached) << "triggers " << triggers;
        EXPECT_EQ(errors[0], "'Heap' BoxCollider2D overlaps too many colliders: the broad phase would pair it with more than the " +
                                 std::to_string(5'000 - engine.physics().BroadPhasePairs()) +
                                 " pairs left of the limit of 5000 broad-phase pairs (kMaxBroadPhasePairs)");
        engine.Tick(0.1f);
    }
}

TEST_F(PhysicsLimitsTest, ABodyThatLeavesTheWorldStopsThereWithAnError) {
    LogCapture log;
    // Starts half a unit inside the limit and flies outwards at the highest speed the setter
    // accepts, so three frames are enough to cross it.
    GameObject& object = Box("Comet", {kMaxCoordinate - 0.5f, 0.f, 0.f}, true);
    auto& body = *object.GetComponent<Rigidbody2D>();
    body.gravityScale = 0.f;
    body.OnValidate();
    body.set_velocity({kMaxSpeed, 0.f});
    for (int frame = 0; frame < 3; ++frame) engine.Tick(0.1f);
    // The engine itself switches the body off, and the position it leaves must still be one that
    // set_position would accept.
    EXPECT_FALSE(body.simulated);
    EXPECT_LE(object.transform().position().x, kMaxCoordinate);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Comet' left the world (each coordinate within ±1000000) and is no longer simulated"));
}

TEST_F(PhysicsLimitsTest, QueriesRefuseNonFiniteInputAndARayTooShortToMoveHitsNothing) {
    Box("Wall", {kMaxCoordinate, 0.f, 0.f});
    engine.Tick(0.1f);
    EXPECT_THROW(static_cast<void>(Physics2D::Raycast({kNaN, 0.f}, {1.f, 0.f}, 1.f)), ArgumentError);
    EXPECT_THROW(static_cast<void>(Physics2D::Raycast({0.f, 0.f}, {kInf, 0.f}, 1.f)), ArgumentError);
    EXPECT_THROW(static_cast<void>(Physics2D::OverlapCircleAll({0.f, 0.f}, kInf)), ArgumentError);
    // At a million units a float moves in steps of 1/16: this ray would start and end on one point.
    EXPECT_FALSE(Physics2D::Raycast({kMaxCoordinate - 2.f, 0.f}, {1.f, 0.f}, 1e-3f));
    // An infinite distance is allowed and means no limit, unlike an infinite direction or radius.
    // The wall's near face is 1.5 units from the start.
    EXPECT_TRUE(Physics2D::Raycast({kMaxCoordinate - 2.f, 0.f}, {1.f, 0.f}, kInf));
}

}  // namespace
}  // namespace engine
