/*
 * Drives a sprite animation through a real engine and checks the sprite name left on the renderer
 * after each tick. The tests set animator parameters, the animation picks a state from them, and
 * Run ticks the engine and records what is shown. Ticks last a quarter second and the moving clips
 * run at 4 frames a second, so one tick is one frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/rendering/Animator.h"
#include "platform/engine/rendering/SpriteAnimation.h"
#include "platform/engine/rendering/SpriteRenderer.h"

namespace engine {
namespace {

class SpriteAnimationTest : public ::testing::Test {
protected:
    SpriteAnimationTest() {
        animator.parameters = {{"Jumping", AnimatorControllerParameterType::Bool}, {"Speed", AnimatorControllerParameterType::Float}};
        // Order is priority: jump is listed before run, so it wins while Speed still holds. Idle
        // comes last and plays when neither of the others holds.
        animation.states = {{"jump", "Jumping", 0.f, {"a#jump0", "a#jump1"}, 4.f, false},
                            {"run", "Speed", 0.5f, {"a#run0", "a#run1", "a#run2"}, 4.f, true},
                            {"idle", "", 0.f, {"a#idle"}, 1.f, true}};
    }

    // The sprite shown after each of `frames` ticks of a quarter second.
    std::vector<std::string> Run(int frames) {
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            engine.Tick(0.25f);
            shown.push_back(renderer.sprite);
        }
        return shown;
    }

    // Declaration order matters: the object comes from the engine and the components from the
    // object, and the constructor body then fills the components in.
    Engine engine;
    GameObject& object = engine.CreateObject("Hero");
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
    Animator& animator = object.AddComponent<Animator>();
    SpriteAnimation& animation = object.AddComponent<SpriteAnimation>();
};

TEST_F(SpriteAnimationTest, TheFirstStateWhoseParameterHoldsPlaysFromItsFirstFrame) {
    EXPECT_EQ(Run(1), std::vector<std::string>{"a#idle"});
    animator.SetFloat("Speed", -0.6f);  // magnitude: running left counts
    EXPECT_EQ(Run(4), (std::vector<std::string>{"a#run0", "a#run1", "a#run2", "a#run0"}));
    animator.SetBool("Jumping", true);
    EXPECT_EQ(Run(3), (std::vector<std::string>{"a#jump0", "a#jump1", "a#jump1"})) << "a clip that does not loop holds its last frame";
    animator.SetBool("Jumping", false);
    // Run last showed a#run0, so a clip that resumed would now show a#run1.
    EXPECT_EQ(Run(1), std::vector<std::string>{"a#run0"}) << "entering a state starts its clip again";
    EXPECT_EQ(animation.currentStateName(), "run");
}

TEST_F(SpriteAnimationTest, PausedGameTimeHoldsTheFrame) {
    animator.SetFloat("Speed", 1.f);
    // Two ticks show a#run0 and a#run1, so the paused ticks must stay on a#run1.
    Run(2);
    Time::set_timeScale(0.f);
    EXPECT_EQ(Run(3), (std::vector<std::string>{"a#run1", "a#run1", "a#run1"}));
    // The time scale is static and would otherwise stay at zero for later tests.
    Time::set_timeScale(1.f);
}

}  // namespace
}  // namespace engine
