/*
 * Checks what the player sees around the final fight: which end screen a finished level opens, the
 * lines on the win screen and the boss's health bar. The scene tests build a level as JSON text,
 * load it through the progress fixture, raise events or change the boss's health, and then read
 * the resulting objects back by id. The text formatting is tested on its own, without a scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "../progress/ScreenObjects.h"
#include "flow/BossHealthBar.h"
#include "flow/BrontovexWinScreen.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/framework/events/GameEvent.h"
#include "progress/BrontovexProgressManagerFixture.h"

namespace brontovex {
namespace {

using testing_support::ButtonObject;

// A level with both a level-complete screen and the win screen, as every shipped level has them,
// and a boss with its health bar. The fixture's levels hold six stars, one of them found.
class FinalFightScreensTest : public BrontovexProgressManagerFixture {
protected:
    // Both end screens and the bar's frame start inactive, so a test that finds one active knows
    // the code under test opened it. BossHealthBar sits on the parent, which stays active while
    // its child frame is shown and hidden. The boss starts inactive, as not yet revealed, and has
    // DestroyOnDeath off so that its Health can still be used after the kill. The closing tick
    // gives the new scene one frame before the checks.
    void LoadLevel(const std::string& name) {
        const std::string screens = R"({ "id": "complete", "name": "complete", "active": false, "children": [ )" +
                                    ButtonObject("next", "NEXT", 150) + R"( ] },
            { "id": "win", "name": "win", "active": false, "components": [ { "type": "BrontovexWinScreen", "fields": {
                "TimeText": { "ref": "time", "component": "UIText" }, "StarsText": { "ref": "stars", "component": "UIText" } } } ],
              "children": [ { "id": "time", "name": "time", "components": [ { "type": "UIText" } ] },
                            { "id": "stars", "name": "stars", "components": [ { "type": "UIText" } ] }, )" +
                                    ButtonObject("back", "START SCREEN", 150) + R"( ] },
            { "id": "bar", "name": "bar", "components": [ { "type": "BossHealthBar", "fields": { "Boss": { "ref": "boss", "component": "Health" },
                "Bar": { "ref": "frame" }, "Fill": { "ref": "fill", "component": "RectTransform" } } } ],
              "children": [ { "id": "frame", "name": "frame", "active": false, "children": [
                { "id": "fill", "name": "fill", "components": [ { "type": "RectTransform", "fields": { "anchorMin": [0.2, 0], "anchorMax": [1, 1] } } ] } ] } ] })";
        const std::string gui = R"({ "id": "gui", "name": "GUI", "components": [ { "type": "BrontovexGUIManager", "fields": {
            "LevelCompleteSplash": { "ref": "complete" }, "LevelCompleteSplashFocus": { "ref": "next" },
            "WinSplash": { "ref": "win" }, "WinSplashFocus": { "ref": "back" } } } ] },
            { "id": "boss", "name": "Boss", "active": false, "components": [ { "type": "Health", "fields": {
                "InitialHealth": 4, "MaximumHealth": 4, "DestroyOnDeath": false } } ] })";
        AddScene(name, testing_support::CanvasWith(screens) + ", " + gui);
        Load(name);
        Tick(1);
    }
    engine::GameObject& Object(const std::string& id) { return engine::Deref(engine.scenes().activeScene().FindById(id)); }
    std::string Text(const std::string& id) { return Object(id).GetComponent<engine::UIText>()->text; }
    std::string Selected() {
        const engine::GameObject* s = engine::Deref(engine::EventSystem::Current()).currentSelectedGameObject();
        return s ? s->name() : "(none)";
    }
    float FillRight() { return Object("fill").GetComponent<engine::RectTransform>()->anchorMax.x; }
};

TEST_F(FinalFightScreensTest, WinningTheFinalFightShowsTheWinScreenWithTimeAndStarsInPlaceOfLevelComplete) {
    LoadLevel(kFinalLevelName);
    Tick(20);  // two seconds of play
    framework::GameEvent::Trigger(framework::GameEventTypes::LevelComplete);
    EXPECT_TRUE(Object("win").activeSelf());
    EXPECT_FALSE(Object("complete").activeSelf());
    EXPECT_EQ(Selected(), "back");
    EXPECT_EQ(Text("stars"), "STARS 1 OF 6");
    // The tick in LoadLevel comes on top of the two seconds, but the line drops fractions of a
    // second.
    EXPECT_EQ(Text("time"), "TIME 0:02");
    EXPECT_TRUE(Game().Paused());
    EXPECT_TRUE(BrontovexProgressManager::Instance()->HasBeatenGame);
}

// Both screens are set in the same way as in the final level, so only the level's name can make
// the difference.
TEST_F(FinalFightScreensTest, AnyOtherLevelShowsItsLevelCompleteScreenEvenWithAWinScreenSet) {
    LoadLevel("BrontovexLevel2");
    framework::GameEvent::Trigger(framework::GameEventTypes::LevelComplete);
    EXPECT_TRUE(Object("complete").activeSelf());
    EXPECT_FALSE(Object("win").activeSelf());
    EXPECT_EQ(Selected(), "next");
    EXPECT_FALSE(BrontovexProgressManager::Instance()->HasBeatenGame);
}

TEST_F(FinalFightScreensTest, TheBossBarShowsWhileTheBossIsInTheLevelAndAliveAndFillsItsShareOfHealth) {
    LoadLevel(kFinalLevelName);
    EXPECT_FALSE(Object("frame").activeSelf()) << "the boss is not revealed yet";
    Object("boss").SetActive(true);
    Tick(1);
    EXPECT_TRUE(Object("frame").activeSelf());
    EXPECT_FLOAT_EQ(FillRight(), 1.f);
    framework::Health& health = engine::Deref(Object("boss").GetComponent<framework::Health>());
    health.Damage(1, nullptr, 0.f, 0.f);
    Tick(1);
    // The fill runs from 0.2 to 1, a width of 0.8. With 3 of 4 health points left the right edge
    // is 0.2 + 0.8 * 0.75 = 0.8, and at zero health it meets the left edge at 0.2.
    EXPECT_FLOAT_EQ(FillRight(), 0.2f + 0.8f * 0.75f) << "the fill keeps its left edge";
    health.Kill();
    Tick(1);
    EXPECT_FALSE(Object("frame").activeSelf());
    EXPECT_FLOAT_EQ(FillRight(), 0.2f);
}

TEST(BrontovexWinScreenTest, TimeLinesReadAsMinutesAndSecondsOrHoursAndNothingOddShows) {
    struct Case {
        float seconds;
        const char* line;
    };
    // Seconds are cut, not rounded: 59.99 stays 0:59. Minutes get a leading zero only behind an
    // hour, so 65.9 gives 1:05 and 3725 (3600 + 120 + 5) gives 1:02:05. Negative time and NaN both
    // read as zero; NaN has to be caught before any conversion to an integer, which C++ leaves
    // undefined for it.
    for (const Case& c :
         {Case{0.f, "TIME 0:00"}, Case{59.99f, "TIME 0:59"}, Case{65.9f, "TIME 1:05"}, Case{3599.f, "TIME 59:59"},
          Case{3725.f, "TIME 1:02:05"}, Case{-3.f, "TIME 0:00"}, Case{std::numeric_limits<float>::quiet_NaN(), "TIME 0:00"}})
        EXPECT_EQ(BrontovexWinScreen::TimeLine(c.seconds), c.line) << c.seconds;
    EXPECT_EQ(BrontovexWinScreen::StarsLine(5, 19), "STARS 5 OF 19");
}

}  // namespace
}  // namespace brontovex
