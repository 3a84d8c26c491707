/*
 * Tests how a character drives its abilities and animator, and how its condition changes on
 * freezing, death and respawn. Two journalling abilities share one list, which shows the order of
 * the passes across both. The hero is put together while inactive and then activated, so each
 * ability has its label and journal before it is initialized. Tests then tick the engine or call
 * the character directly and compare journal, condition and position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/rendering/Animator.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/characters/CharacterAbility.h"
#include "platform/framework/characters/PlatformerController.h"
#include "platform/framework/health/Health.h"

namespace framework {
namespace {

using engine::AnimatorControllerParameterType;
using Conditions = CharacterStates::CharacterConditions;

// Notes each pass it gets in a shared journal and registers one boolean animator parameter.
class JournalAbility : public CharacterAbility {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label;
    int parameter = 0;
    bool parameterValue = true;

    // The name is built from the label, so the label has to be set before this runs. The parameter
    // registered here is the one UpdateAnimator later sets.
    void InitializeAnimatorParameters() override {
        RegisterAnimatorParameter(label + "Active", AnimatorControllerParameterType::Bool, parameter);
    }
    void EarlyProcessAbility() override { Note("early"); }
    void ProcessAbility() override { Note("process"); }
    void LateProcessAbility() override { Note("late"); }
    void UpdateAnimator() override {
        Note("animator");
        // Goes through the character's set of known parameters and not straight to the animator,
        // so a parameter the animator lacks is passed over.
        _character->animatorParameters().SetBool(_animator.get(), parameter, parameterValue);
    }
    void ResetAbility() override { Note("reset"); }

    Character* character() const { return _character.get(); }
    PlatformerController* controller() const { return _controller.get(); }

private:
    void Note(const std::string& pass) {
        // An ability without a journal stays silent, so the class works before a test has
        // connected it.
        if (journal) journal->push_back(label + "." + pass);
    }
};

class CharacterTest : public ::testing::Test {
protected:
    CharacterTest() {
        hero.SetActive(false);
        // "aActive" is listed and "bActive" is not, which gives the tests one ability with a
        // matching parameter and one without.
        animator.parameters = {{"aActive", AnimatorControllerParameterType::Bool},
                               {"Alive", AnimatorControllerParameterType::Bool},
                               {"xSpeed", AnimatorControllerParameterType::Float}};
        hero.AddComponent<Character>();
        controller = &hero.AddComponent<PlatformerController>();
        for (const char* label : {"a", "b"}) {
            auto& ability = hero.AddComponent<JournalAbility>();
            ability.label = label;
            ability.journal = &journal;
            abilities.push_back(&ability);
        }
        hero.SetActive(true);
        character = hero.GetComponent<Character>();
    }

    std::vector<std::string> journal;
    // Declared ahead of the engine, so it captures from before the engine is built until after it
    // is destroyed.
    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject& hero = engine.CreateObject("Hero");
    engine::Animator& animator = hero.AddComponent<engine::Animator>();
    PlatformerController* controller = nullptr;
    Character* character = nullptr;
    std::vector<JournalAbility*> abilities;
};

TEST_F(CharacterTest, AbilitiesRunInThreePassesThenUpdateTheAnimator) {
    engine.Tick(0.01f);
    // Every ability finishes a pass before the next pass begins, so "b.early" comes ahead of
    // "a.process". Within a pass they run in the order they were added.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.early", "b.early", "a.process", "b.process", "a.late", "b.late", "a.animator", "b.animator"}));
    EXPECT_EQ(abilities[0]->character(), character);
    EXPECT_EQ(abilities[0]->controller(), controller);
}

TEST_F(CharacterTest, DisabledAndUninitializedAbilitiesTakeNoPart) {
    engine.Tick(0.01f);
    abilities[0]->set_enabled(false);
    auto& late = hero.AddComponent<JournalAbility>();
    late.label = "late";
    late.journal = &journal;
    // The character works from a stored list of abilities, so one added after activation has to be
    // picked up here.
    character->CacheAbilities();
    journal.clear();
    // The new ability starts in this frame's Start, before the character's Update.
    engine.Tick(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"b.early", "late.early", "b.process", "late.process", "b.late", "late.late", "b.animator",
                                                 "late.animator"}));
}

TEST_F(CharacterTest, OnlyParametersTheAnimatorHasAreDriven) {
    // Without gravity the force set below is the only source of speed.
    controller->Gravity = 0.f;
    controller->SetForce({3.f, 0.f});
    abilities[1]->parameterValue = false;
    engine.Tick(0.01f);
    // "bActive" and the character's "Grounded", "Idle" and "ySpeed" are missing from the
    // animator: they are never set, so nothing is reported.
    EXPECT_TRUE(animator.GetBool("aActive"));
    EXPECT_TRUE(animator.GetBool("Alive"));
    EXPECT_FLOAT_EQ(animator.GetFloat("xSpeed"), 3.f);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(character->animatorParameters().Contains(engine::Animator::StringToHash("aActive")));
    EXPECT_FALSE(character->animatorParameters().Contains(engine::Animator::StringToHash("bActive")));
}

TEST_F(CharacterTest, FreezeStopsTheCharacterAndUnFreezeLetsItFallAgain) {
    controller->SetForce({4.f, 2.f});
    character->Freeze();
    EXPECT_EQ(character->ConditionState.CurrentState, Conditions::Frozen);
    EXPECT_FALSE(controller->gravityActive());
    const engine::Vector3 before = hero.transform().position();
    engine.Tick(0.1f);
    // The earlier force of (4, 2) would have moved the hero within 0.1 s, so an unchanged position
    // shows that freezing stops existing speed as well as gravity.
    EXPECT_EQ(hero.transform().position(), before);

    character->UnFreeze();
    EXPECT_EQ(character->ConditionState.CurrentState, Conditions::Normal);
    EXPECT_EQ(character->ConditionState.PreviousState, Conditions::Frozen);
    engine.Tick(0.1f);
    EXPECT_LT(hero.transform().position().y, before.y);
}

TEST_F(CharacterTest, ACharacterThatDiesWhileFrozenStaysDeadWhenUnfrozen) {
    Health& health = hero.AddComponent<Health>();
    // Health is added after the character was set up, so the character is initialized again to
    // take notice of it.
    character->Initialization();
    // Keeps the hero in place after its death, so that its state can still be examined.
    health.DestroyOnDeath = false;
    character->Freeze();
    health.Kill();
    character->UnFreeze();
    EXPECT_EQ(character->ConditionState.CurrentState, Conditions::Dead);
    // Unfreezing gives gravity back even to a dead character, but must not turn Dead into Normal.
    EXPECT_TRUE(controller->gravityActive());
}

TEST_F(CharacterTest, ADeathResetsTheAbilitiesAndARespawnRevives) {
    Health& health = hero.AddComponent<Health>();
    character->Initialization();
    health.DestroyOnDeath = false;
    health.Kill();
    EXPECT_EQ(character->ConditionState.CurrentState, Conditions::Dead);
    // The resets happen within Kill itself: no frame has been ticked, so the journal holds nothing
    // else.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.reset", "b.reset"}));

    // A respawn has to undo the death in full: position, condition and health are each checked,
    // the last against its initial value.
    character->RespawnAt({5.f, 1.f, 0.f});
    EXPECT_EQ(hero.transform().position(), (engine::Vector3{5.f, 1.f, 0.f}));
    EXPECT_EQ(character->ConditionState.CurrentState, Conditions::Normal);
    EXPECT_FALSE(health.IsDead());
    EXPECT_EQ(health.CurrentHealth, health.InitialHealth);
}

}  // namespace
}  // namespace framework
