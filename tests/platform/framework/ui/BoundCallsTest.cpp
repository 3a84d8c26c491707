/*
 * Checks calls bound in scene data, where a button's ButtonPressed list names a target object, a
 * component, a method and arguments as text. The tests write a scene file, load it and press the
 * button, then look at the GameManager, the log or the load error. Bindings are checked when the
 * scene is loaded, so a wrong one stops the load, while a target that vanishes later is a logged
 * error at the press. The component types must be registered before the first load.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/GameTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/SceneDataError.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/managers/GameManager.h"
#include "platform/framework/ui/TouchButton.h"
#include "support/TempFolder.h"

namespace framework {
namespace {

class BoundCallsTest : public ::testing::Test {
protected:
    BoundCallsTest() { brontovex::RegisterAllTypes(engine.registry()); }

    // A scene with a game manager (id "game") and a button (id "button") whose press makes `calls`.
    std::filesystem::path SceneWithButton(const std::string& calls) {
        // The text of calls is pasted in unquoted as the value of ButtonPressed, so a case may
        // pass a list or, to provoke an error, something else. Both objects have ids because
        // bindings refer to them by id, while error messages use the name.
        return folder.Write("scene.json", R"({ "scene": "Menu", "objects": [
            { "id": "game", "name": "Game", "components": [ { "type": "GameManager", "fields": { "MaximumLives": 3, "CurrentLives": 3 } } ] },
            { "id": "button", "name": "Button", "components": [ { "type": "TouchButton", "fields": { "ButtonPressed": )" +
                                              calls + R"( } } ] } ] })");
    }

    // Looks the button up in the active scene each time, so it needs a successful load first; a
    // missing object would be a null dereference.
    TouchButton& Button() { return *engine.scenes().activeScene().FindById("button")->GetComponent<TouchButton>(); }

    engine::Engine engine;
    testing_support::TempFolder folder;
};

TEST_F(BoundCallsTest, APressMakesEachBoundCallInOrderWithItsArguments) {
    engine.scenes().LoadSceneFile(SceneWithButton(R"([
        { "target": { "ref": "game" }, "component": "GameManager", "method": "LoseLife" },
        { "target": { "ref": "game" }, "component": "GameManager", "method": "Pause", "args": ["NoPauseMenu"] } ])"));
    Button().Press();
    GameManager* game = GameManager::Instance();
    // The manager starts with 3 lives, so one LoseLife leaves 2. The pause checks below show that
    // the second call ran as well and that its text argument became the enum value.
    EXPECT_EQ(game->CurrentLives, 2);
    EXPECT_TRUE(game->Paused());
    EXPECT_EQ(game->CurrentPauseMethod(), PauseMethods::NoPauseMenu);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
}

TEST_F(BoundCallsTest, ABindingThatCannotBeMadeIsRefusedWithFileObjectAndField) {
    // The text pasted as ButtonPressed and a part of the message its load must give.
    struct Case {
        const char* calls;
        const char* error;
    };
    const Case cases[] = {
        {R"([ { "target": { "ref": "game" }, "component": "Nope", "method": "LoseLife" } ])", "unknown component type 'Nope'"},
        {R"([ { "target": { "ref": "game" }, "component": "GameManager", "method": "Jump" } ])", "GameManager has no method 'Jump'"},
        {R"([ { "target": { "ref": "game" }, "component": "GameManager", "method": "LoseLife", "args": [1] } ])",
         "GameManager.LoseLife takes 0 argument(s), 1 given"},
        {R"([ { "target": { "ref": "button" }, "component": "GameManager", "method": "LoseLife" } ])",
         "'Button' has no GameManager for GameManager.LoseLife"},
        {R"([ { "target": { "ref": "ghost" }, "component": "GameManager", "method": "LoseLife" } ])", "no object has id 'ghost'"},
        {R"([ { "component": "GameManager", "method": "LoseLife" } ])", "a bound call needs a \"target\" object"},
        {R"([ { "target": { "ref": "game" }, "component": "GameManager", "method": "LoseLife", "when": 1 } ])",
         "a bound call has no \"when\""},
        {R"({ "target": { "ref": "game" } })", "expected a list of bound calls"},
    };
    for (const Case& c : cases) {
        const auto file = SceneWithButton(c.calls);
        // If the load does not throw, this text stays and fails the prefix check below.
        std::string error = "loaded";
        try {
            engine.scenes().LoadSceneFile(file);
        } catch (const engine::SceneDataError& e) {
            error = e.what();
        }
        // The message must lead with the file, the object's name and the field, so that someone
        // editing a scene can find the entry. The detail after it differs by case and is searched
        // for separately.
        EXPECT_TRUE(error.starts_with(file.string() + ": Button: TouchButton.ButtonPressed")) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.calls << "\n  gave: " << error;
        // A refused load leaves the engine's starting scene active, and as all cases are refused,
        // it is still the one here after the last.
        EXPECT_EQ(engine.scenes().activeScene().name(), "Untitled") << c.calls;
    }
}

TEST_F(BoundCallsTest, AFailingCallIsLoggedAndTheNextOneStillRuns) {
    engine.scenes().LoadSceneFile(folder.Write("scene.json", R"({ "scene": "Menu", "objects": [
        { "id": "game", "name": "Game", "components": [ { "type": "GameManager", "fields": { "CurrentLives": 3 } } ] },
        { "id": "other", "name": "Other", "components": [ { "type": "TouchButton" } ] },
        { "id": "button", "name": "Button", "components": [ { "type": "TouchButton", "fields": { "ButtonPressed": [
            { "target": { "ref": "other" }, "component": "TouchButton", "method": "DisableButton" },
            { "target": { "ref": "game" }, "component": "GameManager", "method": "LoseLife" } ] } } ] } ] })"));
    // The target exists while the scene loads, so the binding is accepted. The tick lets the
    // destruction finish before the press, and the capture starts after it so that the log holds
    // only what the press writes.
    engine.Destroy(*engine.scenes().activeScene().FindById("other"));
    engine.Tick(0.1f);
    engine::LogCapture log;
    Button().Press();
    // Stops the test if there is no message, since the next check reads the first one.
    ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error)[0].starts_with("(destroyed object) (TouchButton.DisableButton): NullReferenceError"))
        << log.Texts(engine::LogLevel::Error)[0];
    // LoseLife is bound after the failing call, so 3 lives going to 2 proves that the list was
    // carried on.
    EXPECT_EQ(GameManager::Instance()->CurrentLives, 2);
}

TEST_F(BoundCallsTest, ACopyOfAButtonCallsIntoTheCopyNotTheTemplate) {
    // The button's binding points at the button itself, so a copy that kept the reference
    // unchanged would disable the original.
    engine.scenes().LoadSceneFile(
        SceneWithButton(R"([ { "target": { "ref": "button" }, "component": "TouchButton", "method": "DisableButton" } ])"));
    TouchButton& original = Button();
    auto& copy = *engine.Instantiate(original.gameObject()).GetComponent<TouchButton>();
    copy.Press();
    EXPECT_EQ(copy.CurrentState(), TouchButton::ButtonStates::Disabled);
    EXPECT_EQ(original.CurrentState(), TouchButton::ButtonStates::Idle);
}

}  // namespace
}  // namespace framework
