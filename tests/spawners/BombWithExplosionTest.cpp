/*
 * Runs a bomb through its life on a clock of exact frames and checks its sprite colour, damage
 * area, animation flag and feedback at the moments where they change. The parameterised test goes
 * through that life twice on the same object, to show that nothing is left over when a pool reuses
 * it. Its cases vary whether the bomb has a renderer, whether it flickers and how long its damage
 * area lasts. A separate test covers a bomb without an animator.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/core/Log.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/rendering/Animator.h"
#include "platform/engine/rendering/SpriteRenderer.h"
#include "spawners/BombWithExplosion.h"
#include "spawners/TrapFixture.h"

namespace brontovex {
namespace {

// Green is the sprite's own colour and red the flicker's, so the colour alone tells which half of
// a flicker period is showing.
constexpr engine::Color kGreen{0.f, 1.f, 0.f, 1.f};
constexpr engine::Color kRed{1.f, 0.f, 0.f, 1.f};

// A damage duration of 0 means the bomb is removed in the very frame it explodes. Without a
// renderer the component is left out of the level altogether, and the name becomes part of the
// test's name.
struct BombCase {
    std::string name;
    float damageAreaActiveDuration;
    bool renderer;
    bool flickerSprite;
};

// A pooled bomb armed when the level loads: flicker from 0.5 s, explosion at 1 s; a damage area
// (its trigger collider) and an explosion feedback that shows "Flash".
class BombWithExplosionTest : public TrapFixture, public ::testing::WithParamInterface<BombCase> {
protected:
    // Frames of 1/64 s, so that the frames add up to the bomb's times exactly. A member, since clang
    // takes a namespace constant whose every use is folded for an unused one.
    static constexpr float kFrame = 1.f / 64.f;

    // Assembles the level from JSON pieces. The renderer piece carries its own trailing comma, so
    // that leaving it out still gives a valid list. The bomb's damage area refers to the collider
    // on the bomb itself.
    void LoadBomb(const BombCase& c) {
        const std::string renderer = c.renderer ? R"({ "type": "SpriteRenderer", "fields": { "color": [0, 1, 0, 1] } },)" : "";
        Load(R"({ "id": "flash", "name": "Flash", "active": false },
                { "id": "boom", "name": "Boom", "components": [ { "type": "FeedbackPlayer" },
                    { "type": "FeedbackSetActive", "fields": { "TargetObject": { "ref": "flash" } } } ] },
                { "id": "bomb", "name": "Bomb", "components": [ { "type": "PoolableObject" }, )" +
             renderer + R"(
                    { "type": "BoxCollider2D", "fields": { "isTrigger": true, "size": [3, 3] } },
                    { "type": "Animator", "fields": { "parameters": [ { "name": "Explode", "type": "Bool" } ] } },
                    { "type": "BombWithExplosion", "fields": { "TimeBeforeFlicker": 0.5, "TimeBeforeExplosion": 1,
                        "DamageAreaActiveDuration": )" +
             std::to_string(c.damageAreaActiveDuration) + R"(,
                        "FlickerSprite": )" +
             (c.flickerSprite ? "true" : "false") + R"(, "FlickerColor": [1, 0, 0, 1],
                        "ExplosionFeedback": { "ref": "boom", "component": "FeedbackPlayer" },
                        "DamageAreaCollider": { "ref": "bomb", "component": "BoxCollider2D" } } } ] })");
    }
    // Steps until the bomb's clock reaches the given time, and does nothing when it is already
    // there. Since 1/64 is exact in binary, RunTo(0.25f) from 0 is 16 frames with no rounding to
    // add or drop one.
    void RunTo(float seconds) {
        while (elapsed_ < seconds) {
            Frames(1, kFrame);
            elapsed_ += kFrame;
        }
    }
    bool Value(const char* field) { return Read(Get<BombWithExplosion>("bomb"), field).get<bool>(); }
    bool AreaOn() { return Get<engine::Collider2D>("bomb").enabled(); }
    bool Exploding() { return Get<engine::Animator>("bomb").GetBool("Explode"); }
    engine::SpriteRenderer* Renderer() { return Object("bomb").GetComponent<engine::SpriteRenderer>(); }
    // Checks nothing when the bomb has no renderer, so one test body serves the cases with and
    // without one.
    void ExpectColour(engine::Color expected, const char* when) {
        if (engine::SpriteRenderer* renderer = Renderer()) {
            EXPECT_EQ(renderer->color, expected) << when;
            EXPECT_TRUE(renderer->enabled()) << when;
        }
    }

    // Counts from the current activation, not from the level load, so it must be set back to 0 for
    // each hand-out.
    float elapsed_ = 0.f;
};

TEST_P(BombWithExplosionTest, ArmedThenFlickeringThenExplodedThenRemovedAtItsFourTimes) {
    const BombCase& c = GetParam();
    engine::LogCapture log;
    LoadBomb(c);
    const bool flickers = c.renderer && c.flickerSprite;
    // The second pass repeats all the checks on the same object, so a timer, flag or colour kept
    // from the first would fail it.
    for (int activation = 0; activation < 2; ++activation) {
        elapsed_ = 0.f;
        RunTo(0.25f);
        EXPECT_FALSE(Value("Flickering"));
        EXPECT_FALSE(Value("DamageAreaActive"));
        EXPECT_FALSE(AreaOn());
        ExpectColour(kGreen, "armed");

        // Two frames in, at 0.53125 s, the flicker shows its own colour; two frames later the
        // sprite's colour is back.
        RunTo(0.5f + 2 * kFrame);
        EXPECT_EQ(Value("Flickering"), flickers);
        ExpectColour(flickers ? kRed : kGreen, "first half of the flicker's first period");
        // Past one period: a flicker started anew each frame would still show red here.
        RunTo(0.5f + 4 * kFrame);
        ExpectColour(kGreen, "second half of the first period");

        // One frame short of the explosion, at 63/64 s, neither the damage area nor the feedback
        // may have started.
        RunTo(1.f - kFrame);
        EXPECT_FALSE(Value("DamageAreaActive"));
        EXPECT_FALSE(Object("flash").activeSelf());
        RunTo(1.f);
        EXPECT_TRUE(Exploding());
        EXPECT_TRUE(Object("flash").activeSelf()) << "the explosion feedback plays";
        // With a duration of 0 the bomb is already gone here, so these checks are skipped and the
        // removal checks follow directly.
        if (c.damageAreaActiveDuration > 0.f) {
            EXPECT_TRUE(Object("bomb").activeSelf());
            EXPECT_TRUE(Value("DamageAreaActive"));
            EXPECT_TRUE(AreaOn());
            if (engine::SpriteRenderer* renderer = Renderer()) {
                EXPECT_TRUE(renderer->enabled()) << "the animation shows, the sprite stays";
            }
            // The flicker ends with its last period, on the sprite's own colour.
            RunTo(1.125f);
            ExpectColour(kGreen, "exploded");
            // With a duration of 0.5 this is 1.484375 s, the last frame before the removal at 1.5
            // s.
            RunTo(1.f + c.damageAreaActiveDuration - kFrame);
            EXPECT_TRUE(Object("bomb").activeSelf());
            RunTo(1.f + c.damageAreaActiveDuration);
        }
        EXPECT_FALSE(Object("bomb").activeSelf()) << "removed";
        // The area must be off at removal, or the next hand-out would begin with a collider that
        // does damage.
        EXPECT_FALSE(AreaOn());
        ExpectColour(kGreen, "removed");

        // The pool hands the bomb out again; the animation set-up, not the bomb, resets "Explode".
        Object("flash").SetActive(false);
        // Reactivating the same object stands for the pool handing it out, and its timer must
        // start again from 0.
        Object("bomb").SetActive(true);
        EXPECT_FLOAT_EQ(Read(Get<BombWithExplosion>("bomb"), "TimeSinceStart").get<float>(), 0.f);
        EXPECT_TRUE(Exploding());
        Get<engine::Animator>("bomb").SetBool("Explode", false);
    }
    EXPECT_TRUE(log.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Bombs, BombWithExplosionTest,
                         ::testing::Values(BombCase{"WithALingeringDamageArea", 0.5f, true, true},
                                           BombCase{"RemovedAsItExplodes", 0.f, true, true},
                                           BombCase{"WithoutARenderer", 0.5f, false, true},
                                           BombCase{"WithoutTheFlicker", 0.f, true, false}),
                         [](const auto& info) { return info.param.name; });

// A plain test on the parameterised fixture has no parameter, so it must not call GetParam.
TEST_F(BombWithExplosionTest, ABombWithoutAnAnimatorReportsANullReferenceAtItsExplosion) {
    engine::LogCapture log;
    Load(
        R"({ "id": "bomb", "name": "Bomb", "components": [ { "type": "BombWithExplosion", "fields": { "TimeBeforeExplosion": 0.5 } } ] })");
    // Up to one frame before the explosion the absent animator goes unnoticed, which ties the
    // error to the explosion itself.
    RunTo(0.5f - kFrame);
    EXPECT_TRUE(log.Lines().empty());
    RunTo(0.5f);
    ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Texts(engine::LogLevel::Error)[0].find("NullReferenceError"), std::string::npos);
}

}  // namespace
}  // namespace brontovex
