/*
 * Drives the boss's actions through a real brain and checks them at the entry, during and at the
 * exit of a state. A test first fills the fixture's text members, then loads the boss with a
 * two-state brain, moves it by hand with TransitionToState and steps frames where time matters.
 * What is checked straight after a transition has to happen within that call; what is checked
 * after Frames may need the frames.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "abilities/BossFixture.h"
#include "ai/AIActionDestroySelf.h"
#include "ai/AIActionDisableAndReset.h"
#include "platform/engine/core/Errors.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/rendering/SpriteRenderer.h"

namespace brontovex {
namespace {

// A brain with an empty "Idle" state first and a state "Act" listing `action`.
std::string IdleThen(const std::string& action) {
    // The text is a bare "States" member without outer braces, to be placed among the brain's
    // fields. Since "Idle" comes first, the action is not running after the load, and the test
    // picks the moment of entry. The reference is fixed to "trex", so the action has to be a
    // component of the boss itself.
    return R"("States": [ { "StateName": "Idle" },
                          { "StateName": "Act", "Actions": [ { "ref": "trex", "component": ")" +
           action + R"(" } ] } ])";
}

using BossActionsTest = BossFixture;

// One row of the table below: the action's component type, the ability type it should drive, and
// the animator bool that is true while that ability is in use.
struct AbilityAction {
    const char* action;
    const char* ability;
    const char* parameter;
};

class AbilityActionTest : public BossFixture, public ::testing::WithParamInterface<AbilityAction> {
protected:
    // Looks the action up by its base type, which lets one test body serve all three actions.
    // bossComponents must therefore add a single action, or the lookup could find another one.
    framework::AIAction& Action() { return engine::Deref(Boss().GetComponent<framework::AIAction>()); }
};

// The ability is in use from the state's entry to its exit, not a frame more or less, and comes
// back with each new visit.
TEST_P(AbilityActionTest, TheAbilityRunsForExactlyTheLengthOfTheState) {
    const AbilityAction& param = GetParam();
    bossComponents = R"({ "type": ")" + std::string(param.action) + R"(" })";
    LoadBoss(IdleThen(param.action));
    // The second round would expose anything the first exit left behind, such as an ability that
    // can be started only once.
    for (int visit = 0; visit < 2; ++visit) {
        // The animator is read only after some frames, unlike InUse, which is read right after the
        // transition. On the second visit these frames also give the bool time to fall back to
        // false.
        Frames(3);
        EXPECT_FALSE(InUse(param.ability));
        EXPECT_FALSE(Animator().GetBool(param.parameter));
        Brain().TransitionToState("Act");
        EXPECT_TRUE(InUse(param.ability)) << "from the entry on";
        EXPECT_TRUE(Action().actionInProgress());
        Frames(3);
        EXPECT_TRUE(Animator().GetBool(param.parameter)) << "visit " << visit;
        Brain().TransitionToState("Idle");
        EXPECT_FALSE(InUse(param.ability)) << "not after the exit";
        EXPECT_FALSE(Action().actionInProgress());
    }
}

// The action's type name becomes the test's name, so it may hold only characters that GoogleTest
// accepts there and must differ between the rows.
INSTANTIATE_TEST_SUITE_P(EachAbilityAction, AbilityActionTest,
                         ::testing::Values(AbilityAction{"AIActionRainFireballs", "CharacterCallFireballs", "Stomping"},
                                           AbilityAction{"AIActionSpawnEnemies", "CharacterSpawnEnemies", "Roaring"},
                                           AbilityAction{"AIActionForceAbility", "CharacterForceAbility", "Preparing"}),
                         [](const auto& info) { return std::string(info.param.action); });

TEST_F(BossActionsTest, TheStompStateRainsAfterTheDelayAndStopsTheRainOnLeaving) {
    stompFields = R"("initialDelay": 0.5)";
    bossComponents = R"({ "type": "AIActionRainFireballs" })";
    LoadBoss(IdleThen("AIActionRainFireballs"));
    Brain().TransitionToState("Act");
    // Two frames of 0.25 s add up to exactly the 0.5 s delay and it does not rain yet; the third
    // frame starts the rain.
    Frames(2, 0.25f);
    EXPECT_FALSE(Raining());
    Frames(1, 0.25f);
    EXPECT_TRUE(Raining());
    Brain().TransitionToState("Idle");
    EXPECT_FALSE(Raining());
}

// An explicit ability is used in place of the one on the action's own object.
TEST_F(BossActionsTest, AForcedAbilitySetInTheEditorIsTheOneUsed) {
    bossComponents =
        R"({ "type": "AIActionForceAbility", "fields": { "ability": { "ref": "minion", "component": "CharacterForceAbility" } } })";
    // The minion carries the same ability type as the boss, so the test can tell which of the two
    // was started.
    LoadBoss(IdleThen("AIActionForceAbility"), R"({ "id": "minion", "name": "Minion", "components": [
        { "type": "Character" }, { "type": "CharacterForceAbility" } ] })");
    Brain().TransitionToState("Act");
    EXPECT_TRUE(Get<CharacterForceAbility>("minion").AbilityInUse());
    EXPECT_FALSE(Prepare().AbilityInUse());
    Brain().TransitionToState("Idle");
    EXPECT_FALSE(Get<CharacterForceAbility>("minion").AbilityInUse());
}

TEST_F(BossActionsTest, AnAbilityActionWithoutItsAbilityFailsAsANullReference) {
    bossComponents = R"({ "type": "AIActionRainFireballs" })";
    LoadBoss(IdleThen("AIActionRainFireballs"));
    engine.Destroy(Stomp());
    // A frame passes between the removal and the entry, so the action meets an ability that is
    // already gone. The error must then reach the caller of TransitionToState.
    Frames(1);
    EXPECT_THROW(Brain().TransitionToState("Act"), engine::NullReferenceError);
}

TEST_F(BossActionsTest, DestroyingSelfWithoutDelayDeactivatesTheObjectWithinTheEntry) {
    bossComponents = R"({ "type": "AIActionDestroySelf" })";
    LoadBoss(IdleThen("AIActionDestroySelf"));
    // No frame is stepped before the checks: the deactivation and the end of the action both
    // happen inside this call.
    Brain().TransitionToState("Act");
    EXPECT_FALSE(Boss().activeSelf());
    EXPECT_FALSE(Get<AIActionDestroySelf>("trex").actionInProgress());
}

// The wait belongs to the action's component: leaving the state does not stop it, deactivating
// the object does, for good.
TEST_F(BossActionsTest, DestroyingSelfAfterADelayOutlivesTheStateButNotTheObjectsDeactivation) {
    bossComponents = R"({ "type": "AIActionDestroySelf", "fields": { "delay": 0.5 } })";
    LoadBoss(IdleThen("AIActionDestroySelf"));
    Brain().TransitionToState("Act");
    Frames(1, 0.25f);
    Brain().TransitionToState("Idle");
    EXPECT_TRUE(Boss().activeSelf());
    // 0.25 s spent in "Act" and 0.25 s in "Idle" make the 0.5 s. Unlike the stomp's delay above,
    // this wait is over in the very frame that completes the sum.
    Frames(1, 0.25f);
    EXPECT_FALSE(Boss().activeSelf()) << "0.5 s after the entry";

    Boss().SetActive(true);
    Frames(1, 0.25f);
    Brain().TransitionToState("Act");
    Frames(1, 0.25f);
    // Only 0.25 s of the second wait has passed here. The four frames that follow last 1 s, so a
    // wait that had survived the off and on would have run out.
    Boss().SetActive(false);
    Boss().SetActive(true);
    Frames(4, 0.25f);
    EXPECT_TRUE(Boss().activeSelf()) << "the routine ended with the deactivation";
}

// A hidden enemy: the sprite (on a child) and the collider off while the state lasts, the brain
// going on; then back at one of the two points.
class DisableAndResetTest : public BossFixture {
protected:
    void LoadHiding(const std::string& spawnFields = R"("topSpawn": { "ref": "top" }, "bottomSpawn": { "ref": "bottom" })") {
        bossComponents = R"({ "type": "AIActionDisableAndReset", "fields": { )" + spawnFields + R"( } })";
        bossChildren = R"({ "id": "sprite", "name": "Sprite", "components": [ { "type": "SpriteRenderer" } ] })";
        LoadBoss(IdleThen("AIActionDisableAndReset"), R"({ "id": "top", "name": "Top", "position": [20, 8, 0.5] },
                 { "id": "bottom", "name": "Bottom", "position": [20, 1, 0] })");
        sprite_ = &Get<engine::SpriteRenderer>("sprite");
    }
    // False as soon as one of the three parts is off. A false result does not say which part, so
    // the test below also checks the sprite and the attachment separately.
    bool Visible() { return sprite_->enabled() && Box().enabled() && Box().isAttached(); }

    engine::SpriteRenderer* sprite_ = nullptr;
};

TEST_F(DisableAndResetTest, TheEnemyIsHiddenForTheStateAndComesBackAtTheTopOrTheBottomPoint) {
    LoadHiding();
    std::set<float> heights;
    // With an even, independent draw, sixteen visits would land on one and the same point in about
    // one run of 32768.
    for (int visit = 0; visit < 16; ++visit) {
        Brain().TransitionToState("Act");
        EXPECT_FALSE(sprite_->enabled());
        EXPECT_FALSE(Box().isAttached());
        Frames(2);
        EXPECT_FALSE(Visible()) << "hidden until the exit";
        Brain().TransitionToState("Idle");
        EXPECT_TRUE(Visible());
        const engine::Vector3 at = Boss().transform().position();
        // The points differ in depth as well, 0.5 against 0, so this also shows that z is taken
        // over from the point.
        EXPECT_TRUE(at == (engine::Vector3{20.f, 8.f, 0.5f}) || at == (engine::Vector3{20.f, 1.f, 0.f})) << at.x << ", " << at.y;
        heights.insert(at.y);
    }
    EXPECT_EQ(heights.size(), 2u) << "both points occur";
}

TEST_F(DisableAndResetTest, WithoutSpawnPointsTheExitFailsAndTheEnemyStaysHidden) {
    // An empty field list leaves both points unset. Entering still works; it is the exit that
    // needs a point, and it fails before the enemy is fully shown again.
    LoadHiding("");
    Brain().TransitionToState("Act");
    EXPECT_THROW(Brain().TransitionToState("Idle"), engine::NullReferenceError);
    EXPECT_FALSE(Visible());
}

}  // namespace
}  // namespace brontovex
