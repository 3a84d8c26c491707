/*
 * Checks how an area that damages on touch hurts bodies and itself. Some tests call the trigger
 * handler directly, which isolates the choice of victim and the amounts; others move a body in and
 * out and tick the engine, so that physics reports entering, staying and leaving. The fixture's
 * amounts all differ, so the health left on each side shows which of them were applied. Several
 * tests also rely on the length of the invincibility given to the body compared with the length of
 * a frame.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/Engine.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"
#include "platform/framework/health/DamageOnTouch.h"
#include "platform/framework/health/Health.h"

namespace framework {
namespace {

constexpr int kPlayerLayer = 10;
constexpr int kEnemiesLayer = 13;

class DamageOnTouchTest : public ::testing::Test {
protected:
    DamageOnTouchTest() {
        areaObject.set_layer(kEnemiesLayer);
        auto& box = areaObject.AddComponent<engine::BoxCollider2D>();
        box.isTrigger = true;
        // The area reaches one unit either side of the origin, so a body at x = 0.5 overlaps it
        // and one at x = 10 is well clear.
        box.size = {2.f, 2.f};
        box.OnValidate();
        // The component already exists at this point, so the current health is set along with the
        // initial one.
        selfHealth.InitialHealth = selfHealth.CurrentHealth = 100;
        area.DamageCaused = 3;
        area.DamageTakenEveryTime = 1;
        area.DamageTakenDamageable = 10;
        area.DamageTakenNonDamageable = 20;
        // The area gets no invincibility from its own damage, so hits in consecutive frames all
        // show in its health.
        area.DamageTakenInvincibilityDuration = 0.f;
    }

    // A body at x = 10 (away from the area) on a layer, with or without a health.
    engine::GameObject& Body(const char* name, int layer, bool withHealth) {
        engine::GameObject& object = engine.CreateObject(name);
        object.set_layer(layer);
        object.transform().set_position({10.f, 0.f, 0.f});
        auto& body = object.AddComponent<engine::Rigidbody2D>();
        // A kinematic body is not moved by gravity or contacts, so it stays wherever the test puts
        // it.
        body.bodyType = engine::RigidbodyType2D::Kinematic;
        body.OnValidate();
        object.AddComponent<engine::BoxCollider2D>();
        if (withHealth) object.AddComponent<Health>();
        return object;
    }
    static engine::Collider2D& ColliderOf(engine::GameObject& o) { return *o.GetComponent<engine::Collider2D>(); }

    engine::Engine engine;
    // The order of these members matters: the engine creates the object, and the object then
    // receives its health before the damaging area.
    engine::GameObject& areaObject = engine.CreateObject("Spikes");
    Health& selfHealth = areaObject.AddComponent<Health>();
    DamageOnTouch& area = areaObject.AddComponent<DamageOnTouch>();
};

TEST_F(DamageOnTouchTest, EachTouchHurtsTheBodyAndTheAreaAsItsKindSays) {
    struct Case {
        const char* what;
        int layer;
        bool withHealth;
        int bodyHealthAfter;
        int selfHealthAfter;
    };
    // A body with a health goes from 10 to 7 and costs the area 1 + 10, leaving 89. One without a
    // health costs 1 + 20, leaving 79. A body on another layer changes nothing on either side. The
    // body value of the case without a health is a placeholder that is not compared.
    for (const Case c :
         {Case{"a player with a health", kPlayerLayer, true, 7, 89}, Case{"a player without a health", kPlayerLayer, false, 0, 79},
          Case{"a body off the target layers", kEnemiesLayer, true, 10, 100}}) {
        SCOPED_TRACE(c.what);
        selfHealth.CurrentHealth = 100;
        engine::GameObject& body = Body("Body", c.layer, c.withHealth);
        // The handler is called directly and no frame runs, so it does not matter that the body
        // stands away from the area.
        area.OnTriggerEnter2D(ColliderOf(body));
        if (c.withHealth) {
            EXPECT_EQ(body.GetComponent<Health>()->CurrentHealth, c.bodyHealthAfter);
        }
        EXPECT_EQ(selfHealth.CurrentHealth, c.selfHealthAfter);
    }
}

TEST_F(DamageOnTouchTest, TheBodyHurtGetsTheInvincibilityAndTheInstigatorIsTheOwner) {
    engine::GameObject& raptor = engine.CreateObject("Raptor");
    area.Owner = raptor;
    area.InvincibilityDuration = 0.25f;
    engine::GameObject& hero = Body("Hero", kPlayerLayer, true);
    Health& heroHealth = *hero.GetComponent<Health>();
    area.OnTriggerEnter2D(ColliderOf(hero));
    EXPECT_TRUE(heroHealth.TemporaryInvulnerable);
    // Two frames of 0.125 s add up to exactly 0.25 in binary, so the invincibility ends on the
    // second one.
    for (int i = 0; i < 2; ++i) engine.Tick(0.125f);
    EXPECT_FALSE(heroHealth.TemporaryInvulnerable);

    // The owner's own bodies are never hurt.
    raptor.set_layer(kPlayerLayer);
    Health& raptorHealth = raptor.AddComponent<Health>();
    raptor.AddComponent<engine::BoxCollider2D>();
    // The owner now has a target layer, a health and a collider, so only its being the owner can
    // spare it.
    area.OnTriggerEnter2D(ColliderOf(raptor));
    EXPECT_EQ(raptorHealth.CurrentHealth, 10);
}

TEST_F(DamageOnTouchTest, AHealthOnAParentOfTheTouchingColliderIsHurt) {
    engine::GameObject& hero = engine.CreateObject("Hero");
    Health& heroHealth = hero.AddComponent<Health>();
    engine::GameObject& hurtbox = engine.CreateObject("Hurtbox", &hero);
    // Only the child with the collider is put on the player layer, so that is the layer that has
    // to count, while the damage goes to the parent's health.
    hurtbox.set_layer(kPlayerLayer);
    hurtbox.AddComponent<engine::BoxCollider2D>();
    area.OnTriggerEnter2D(ColliderOf(hurtbox));
    EXPECT_EQ(heroHealth.CurrentHealth, 7);
}

TEST_F(DamageOnTouchTest, ABodyWalkingBackIntoTheAreaIsHurtAtTheNewEntry) {
    auto& feedback = engine.CreateObject("Flash").AddComponent<FeedbackPlayer>();
    area.HitDamageableFeedback = feedback;
    engine::GameObject& hero = Body("Hero", kPlayerLayer, true);
    Health& heroHealth = *hero.GetComponent<Health>();
    // Entering at 0.5 takes the health from 10 to 7, moving to 0.6 inside the area adds no hit,
    // and coming back from 10 takes it to 4.
    const float positions[] = {0.5f, 0.6f, 10.f, 0.5f};
    for (const float x : positions) {
        hero.transform().set_position({x, 0.f, 0.f});
        engine.Tick(1.f);
    }
    EXPECT_EQ(heroHealth.CurrentHealth, 4);
    EXPECT_EQ(feedback.playCount(), 2);
}

TEST_F(DamageOnTouchTest, ACharacterRespawnedAwayFromTheAreaIsHurtAgainWhenItComesBack) {
    engine::GameObject& hero = Body("Hero", kPlayerLayer, true);
    hero.SetActive(false);
    hero.AddComponent<Character>();
    Health& heroHealth = *hero.GetComponent<Health>();
    // With 3 points a single hit kills, and without destruction on death the object remains to be
    // revived.
    heroHealth.InitialHealth = 3;
    heroHealth.DestroyOnDeath = false;
    hero.SetActive(true);
    Character& character = *hero.GetComponent<Character>();
    for (const float x : {0.5f, 10.f}) {
        hero.transform().set_position({x, 0.f, 0.f});
        engine.Tick(1.f);
    }
    ASSERT_TRUE(heroHealth.IsDead());

    // Revived at a place of its own in the frame's scripted part, before physics runs.
    character.RespawnAt({20.f, 0.f, 0.f});
    engine.Tick(1.f);
    hero.transform().set_position({0.5f, 0.f, 0.f});
    engine.Tick(1.f);
    EXPECT_TRUE(heroHealth.IsDead());
    // Two hits at 11 points each leave 100 - 22 = 78, so the respawn itself cost the area nothing.
    EXPECT_EQ(selfHealth.CurrentHealth, 78);
}

TEST_F(DamageOnTouchTest, ABodyStayingInTheAreaIsHurtAgainEachTimeItsInvincibilityEnds) {
    auto& feedback = engine.CreateObject("Flash").AddComponent<FeedbackPlayer>();
    area.HitDamageableFeedback = feedback;
    area.InvincibilityDuration = 0.25f;
    engine::GameObject& hero = Body("Hero", kPlayerLayer, true);
    Health& heroHealth = *hero.GetComponent<Health>();
    hero.transform().set_position({0.5f, 0.f, 0.f});
    engine.Tick(0.1f);
    ASSERT_EQ(heroHealth.CurrentHealth, 7);

    int frames = 0;
    // The frame limit keeps a lasting invincibility from hanging the test.
    while (heroHealth.TemporaryInvulnerable && frames < 10) {
        engine.Tick(0.1f);
        ++frames;
    }
    EXPECT_EQ(heroHealth.CurrentHealth, 7) << "no hit while invincible";
    // The frame that ends the invincibility does not hurt yet; the hit comes in the next one.
    engine.Tick(0.1f);
    EXPECT_EQ(heroHealth.CurrentHealth, 4);
    EXPECT_EQ(feedback.playCount(), 2);
    EXPECT_EQ(selfHealth.CurrentHealth, 78) << "each hit costs the area its self-damage";

    hero.transform().set_position({10.f, 0.f, 0.f});
    // One second is four times the invincibility, long enough for another hit to show if the area
    // still held on to the body.
    for (int i = 0; i < 10; ++i) engine.Tick(0.1f);
    EXPECT_EQ(heroHealth.CurrentHealth, 4) << "a body that left is not hurt";
}

TEST_F(DamageOnTouchTest, AnAreaWhoseTriggerIsSwitchedOffHurtsNoMore) {
    // Without invincibility each further frame in the area would hurt, so an unchanged health can
    // only come from the disabled trigger.
    area.InvincibilityDuration = 0.f;
    engine::GameObject& hero = Body("Hero", kPlayerLayer, true);
    hero.transform().set_position({0.5f, 0.f, 0.f});
    engine.Tick(0.1f);
    ASSERT_EQ(hero.GetComponent<Health>()->CurrentHealth, 7);
    areaObject.GetComponent<engine::BoxCollider2D>()->set_enabled(false);
    for (int i = 0; i < 3; ++i) engine.Tick(0.1f);
    EXPECT_EQ(hero.GetComponent<Health>()->CurrentHealth, 7);
}

TEST_F(DamageOnTouchTest, WithoutInvincibilityABodyInTheAreaIsHurtOncePerFrame) {
    area.InvincibilityDuration = 0.f;
    engine::GameObject& hero = Body("Hero", kPlayerLayer, true);
    hero.transform().set_position({0.5f, 0.f, 0.f});
    engine.Tick(0.1f);
    // Entering and being inside in the same frame must not count as two hits, which would leave 4.
    EXPECT_EQ(hero.GetComponent<Health>()->CurrentHealth, 7) << "the entry frame hurts once";
    engine.Tick(0.1f);
    EXPECT_EQ(hero.GetComponent<Health>()->CurrentHealth, 4);
}

TEST_F(DamageOnTouchTest, ABodyThatCannotBeHurtIsTouchedOnlyAtItsEntry) {
    struct Case {
        const char* what;
        bool withHealth;
        bool invulnerable;
        int selfHealthAfter;
    };
    // Twenty frames inside cost the area a single touch: 1 + 20 without a health, 1 + 10 with an
    // invulnerable one, which still counts as damageable.
    for (const Case c : {Case{"no health", false, false, 79}, Case{"an invulnerable health", true, true, 89}}) {
        SCOPED_TRACE(c.what);
        selfHealth.CurrentHealth = 100;
        engine::GameObject& body = Body("Body", kPlayerLayer, c.withHealth);
        if (c.withHealth) body.GetComponent<Health>()->Invulnerable = c.invulnerable;
        body.transform().set_position({0.5f, 0.f, 0.f});
        for (int i = 0; i < 20; ++i) engine.Tick(0.1f);
        EXPECT_EQ(selfHealth.CurrentHealth, c.selfHealthAfter);
        engine.Destroy(body);
        // The frame after the destruction lets the body go before the next case puts another in
        // the same place.
        engine.Tick(0.1f);
    }
}

}  // namespace
}  // namespace framework
