/*
 * Checks the feedback effects that change what is seen: a sprite flicker, an animator parameter, a
 * sprite fade and an overlay fade. Most tests add one effect to the fixture's object, play it
 * through the player, run game time in small steps and compare colours or alphas with values
 * worked out from the effect's settings. Stopping and resetting are told apart: a stopped fade
 * stays where it is, while a reset overlay returns to its starting look. The last two tests cover
 * bad settings, which are replaced and logged when the object becomes active.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/rendering/Animator.h"
#include "platform/engine/rendering/SpriteRenderer.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/UIImage.h"
#include "platform/framework/feedbacks/FeedbackAnimatorParameter.h"
#include "platform/framework/feedbacks/FeedbackOverlayFade.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"
#include "platform/framework/feedbacks/FeedbackSpriteFade.h"
#include "platform/framework/feedbacks/FeedbackSpriteFlicker.h"

namespace framework {
namespace {

constexpr float kFrame = 0.01f;

// A player whose object carries a grey sprite, an animator with a boolean "open" and a trigger
// "hit", and the effect under test.
class FeedbackEffectsTest : public ::testing::Test {
protected:
    FeedbackEffectsTest() {
        engine::GameObject& object = engine.CreateObject("Chest");
        sprite = &object.AddComponent<engine::SpriteRenderer>();
        sprite->color = kGrey;
        animator = &object.AddComponent<engine::Animator>();
        animator->parameters = {{"open", engine::AnimatorControllerParameterType::Bool},
                                {"hit", engine::AnimatorControllerParameterType::Trigger}};
        // The parameter list is filled in after the component was added, so the validation step is
        // called by hand.
        animator->OnValidate();
        player = &object.AddComponent<FeedbackPlayer>();
    }
    void Run(float seconds) {
        // Summed steps of 0.01 can land just below the requested time, and the 1e-4 margin keeps
        // that from adding a frame. Run(0.1f) therefore gives ten ticks.
        for (float t = 0.f; t < seconds - 1e-4f; t += kFrame) engine.Tick(kFrame);
    }

    static constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.f};
    static constexpr engine::Color kRed{1.f, 0.f, 0.f, 1.f};
    engine::Engine engine;
    engine::SpriteRenderer* sprite = nullptr;
    engine::Animator* animator = nullptr;
    FeedbackPlayer* player = nullptr;
};

TEST_F(FeedbackEffectsTest, AFlickerAlternatesColoursForItsDurationAndAStopEndsItOnTheInitialColour) {
    FeedbackSpriteFlicker& flicker = player->gameObject().AddComponent<FeedbackSpriteFlicker>();
    flicker.BoundRenderer = sprite;
    flicker.FlickerColor = kRed;
    flicker.FlickerPeriod = 0.1f;
    flicker.FlickerDuration = 0.4f;
    player->PlayFeedbacks();
    EXPECT_EQ(sprite->color, kRed);
    // The colour switches once per 0.1 s period, starting on the flicker colour: red until 0.1,
    // grey until 0.2, red until 0.3, grey until 0.4. The checks at 0.15 and 0.25 s fall in the
    // middle of a period, away from the switches.
    Run(0.15f);
    EXPECT_EQ(sprite->color, kGrey);
    Run(0.1f);
    EXPECT_EQ(sprite->color, kRed);
    Run(0.5f);
    EXPECT_EQ(sprite->color, kGrey) << "over";

    player->PlayFeedbacks();
    // At 0.02 s the sprite is still in its first red period, so the stop itself has to restore the
    // grey.
    Run(0.02f);
    ASSERT_EQ(sprite->color, kRed);
    player->StopFeedbacks();
    EXPECT_EQ(sprite->color, kGrey);
    Run(0.3f);
    EXPECT_EQ(sprite->color, kGrey) << "the stopped flicker does not come back";
}

TEST_F(FeedbackEffectsTest, AnAnimatorParameterIsSetWhenPlayedAndABooleanUndoneWhenStopped) {
    FeedbackAnimatorParameter& open = player->gameObject().AddComponent<FeedbackAnimatorParameter>();
    open.BoundAnimator = animator;
    open.ParameterName = "open";
    open.ParameterKind = FeedbackAnimatorParameter::ParameterKinds::Bool;
    FeedbackAnimatorParameter& hit = player->gameObject().AddComponent<FeedbackAnimatorParameter>();
    hit.BoundAnimator = animator;
    // The kind is left at its default here, and the trigger is still expected to be set by the
    // play.
    hit.ParameterName = "hit";
    player->PlayFeedbacks();
    EXPECT_TRUE(animator->GetBool("open"));
    // No frame runs between the play and this check, so the animator has had no update in which to
    // use up the trigger.
    EXPECT_TRUE(animator->GetBool("hit"));
    player->StopFeedbacks();
    EXPECT_FALSE(animator->GetBool("open"));
}

TEST_F(FeedbackEffectsTest, AFadeRunsFromTheCurrentAlphaToItsTargetOverItsDurationAndAStopHoldsIt) {
    FeedbackSpriteFade& fade = player->gameObject().AddComponent<FeedbackSpriteFade>();
    fade.BoundRenderer = sprite;
    fade.TargetAlpha = 0.2f;
    fade.FadeDuration = 0.4f;
    player->PlayFeedbacks();
    EXPECT_FLOAT_EQ(sprite->color.a, 1.f);
    Run(0.2f);
    // Halfway through the fade from 1 to 0.2: 1 - 0.8 * 0.5 = 0.6.
    EXPECT_NEAR(sprite->color.a, 0.6f, 0.01f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.2f) << "ends exactly on its target";

    fade.TargetAlpha = 1.f;
    player->PlayFeedbacks();
    Run(0.1f);
    player->StopFeedbacks();
    const float held = sprite->color.a;
    // The second fade starts from 0.2, where the first ended. After 0.1 of 0.4 s it is at 0.2 +
    // 0.8 * 0.25 = 0.4.
    EXPECT_NEAR(held, 0.4f, 0.01f);
    Run(0.5f);
    EXPECT_EQ(sprite->color.a, held);
    EXPECT_EQ(sprite->color.r, kGrey.r) << "only the alpha changes";
}

// A screen overlay: a canvas group over a black image, both fading out together, the image from
// its own alpha.
TEST_F(FeedbackEffectsTest, AnOverlayFadesItsGroupAndImageOverItsDurationAndAResetPutsThemBack) {
    engine::GameObject& overlay = engine.CreateObject("Overlay");
    engine::CanvasGroup& group = overlay.AddComponent<engine::CanvasGroup>();
    engine::UIImage& image = overlay.AddComponent<engine::UIImage>();
    image.color = {0.f, 0.f, 0.f, 0.5f};
    FeedbackOverlayFade& fade = player->gameObject().AddComponent<FeedbackOverlayFade>();
    fade.TargetGroup = &group;
    fade.TargetImage = &image;
    fade.TargetAlpha = 0.f;
    fade.FadeDuration = 0.5f;
    player->PlayFeedbacks();
    Run(0.25f);
    // At half of the 0.5 s the group has gone from 1 to 0.5 and the image from its own 0.5 to
    // 0.25.
    EXPECT_NEAR(group.alpha, 0.5f, 0.01f);
    EXPECT_NEAR(image.color.a, 0.25f, 0.01f);
    player->StopFeedbacks();
    const float held = group.alpha;
    Run(0.5f);
    EXPECT_EQ(group.alpha, held) << "a stop holds the overlay where it was";

    player->PlayFeedbacks();
    Run(0.6f);
    EXPECT_FLOAT_EQ(group.alpha, 0.f) << "a new play fades from where the overlay is, to its target";
    EXPECT_FLOAT_EQ(image.color.a, 0.f);
    EXPECT_EQ(image.color.r, 0.f) << "only the alpha changes";

    // The second play began at about 0.5 and 0.25, yet the reset must return to the values from
    // before the first play, 1 and 0.5.
    player->ResetFeedbacks();
    EXPECT_FLOAT_EQ(group.alpha, 1.f);
    EXPECT_FLOAT_EQ(image.color.a, 0.5f);
}

TEST_F(FeedbackEffectsTest, AnOverlayFadeWithNothingToFadeWarnsAndABadTargetIsReplaced) {
    engine::LogCapture log;
    engine::GameObject& object = engine.CreateObject("Fader");
    // The object stays inactive while the bad value is set, so the check made on activation sees
    // it.
    object.SetActive(false);
    FeedbackOverlayFade& fade = object.AddComponent<FeedbackOverlayFade>();
    fade.TargetAlpha = 2.f;
    object.SetActive(true);
    EXPECT_EQ(fade.TargetAlpha, 0.f);
    fade.Play({});
    // The single error is for the target alpha of 2; the play with nothing to fade adds only the
    // warning.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              std::vector<std::string>{"Fader: FeedbackOverlayFade has no canvas group or image to fade"});
}

TEST_F(FeedbackEffectsTest, AFlickerPeriodThatIsNotAPositiveNumberIsReportedAndTheDefaultUsed) {
    engine::LogCapture log;
    engine::GameObject& object = engine.CreateObject("Lamp");
    object.SetActive(false);
    FeedbackSpriteFlicker& flicker = object.AddComponent<FeedbackSpriteFlicker>();
    flicker.FlickerPeriod = 0.f;
    object.SetActive(true);
    EXPECT_EQ(flicker.FlickerPeriod, 0.05f);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "Lamp: FeedbackSpriteFlicker.FlickerPeriod must be a finite number of seconds above 0, not 0.000000; 0.05 is used"));
}

}  // namespace
}  // namespace framework
