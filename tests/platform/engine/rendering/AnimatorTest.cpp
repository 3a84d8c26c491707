/*
 * Checks an Animator's parameter store: starting values, typed reads and writes by name or by
 * hash, triggers, and the warnings that refuse a bad access. Each test gets its own engine with
 * one object, 'Raptor', whose animator holds one parameter of each type. The log is captured
 * throughout, so a test can assert both the exact warnings and that a valid access logs nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/rendering/Animator.h"

namespace engine {
namespace {

using Type = AnimatorControllerParameterType;

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        // The object stays inactive until its parameter list is complete, so activation already
        // finds the defaults that the tests read back.
        object.SetActive(false);
        animator = &object.AddComponent<Animator>();
        animator->parameters = {
            {"Grounded", Type::Bool, 0.f, 0, true}, {"Damage", Type::Trigger}, {"Speed", Type::Float, 1.5f}, {"Combo", Type::Int, 0.f, 2}};
        object.SetActive(true);
    }

    // Member order matters: the capture exists before the engine and outlives it, and the engine
    // must be built before the object is created in it.
    LogCapture log;
    Engine engine;
    GameObject& object = engine.CreateObject("Raptor");
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndAreReachedByNameOrHash) {
    EXPECT_TRUE(animator->GetBool("Grounded"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
    EXPECT_EQ(animator->GetInteger("Combo"), 2);

    animator->SetBool(Animator::StringToHash("Grounded"), false);
    animator->SetFloat(Animator::StringToHash("Speed"), 4.f);
    animator->SetInteger("Combo", 5);
    EXPECT_FALSE(animator->GetBool("Grounded"));
    EXPECT_FLOAT_EQ(animator->GetFloat(Animator::StringToHash("Speed")), 4.f);
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("Combo")), 5);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AnimatorTest, ATriggerStaysSetUntilReset) {
    EXPECT_FALSE(animator->GetBool("Damage"));
    animator->SetTrigger("Damage");
    EXPECT_TRUE(animator->GetBool("Damage"));
    animator->ResetTrigger(Animator::StringToHash("Damage"));
    EXPECT_FALSE(animator->GetBool("Damage"));
}

TEST_F(AnimatorTest, AMissingParameterOrAWrongTypeIsAWarningAndChangesNothing) {
    animator->SetBool("Stomping", true);
    animator->SetFloat("Grounded", 2.f);
    animator->SetTrigger(Animator::StringToHash("Speed"));
    // A call by name quotes the name, while a call by hash reports the number, even when the
    // parameter exists and only its type is wrong.
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{"Animator on 'Raptor': parameter 'Stomping' does not exist",
                                        "Animator on 'Raptor': parameter 'Grounded' is a Bool, not a Float",
                                        "Animator on 'Raptor': parameter with hash " + std::to_string(Animator::StringToHash("Speed")) +
                                            " is a Float, not a Trigger"}));
    EXPECT_TRUE(animator->GetBool("Grounded"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
}

TEST_F(AnimatorTest, ItListsItsParametersWithTheirValues) {
    EXPECT_TRUE(animator->HasParameter("Damage", Type::Trigger));
    // GetBool reads a trigger, yet the two types stay distinct here.
    EXPECT_FALSE(animator->HasParameter("Damage", Type::Bool));
    EXPECT_EQ(animator->parameterCount(), 4);
    animator->SetTrigger("Damage");
    const std::vector<AnimatorParameterValue> values = animator->Values();
    ASSERT_EQ(values.size(), 4u);
    // Values come in declaration order: Damage is at 1, Speed at 2.
    EXPECT_EQ(values[1].name, "Damage");
    EXPECT_TRUE(values[1].boolValue);
    EXPECT_FLOAT_EQ(values[2].floatValue, 1.5f);
}

}  // namespace
}  // namespace engine
