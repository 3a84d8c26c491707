/*
 * Drives the event system over a small canvas of buttons and checks which one ends up selected,
 * pressed or submitted. Some tests call `events` directly; others put state into the static Input
 * and let Frame() carry it through an engine tick. Results are read back from Selected(), the
 * buttons' states and `counter.hits`. Expectations rest on the buttons' positions and on the order
 * in which they are added, so moving or reordering them changes the outcomes.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <optional>

#include "UIFixture.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/framework/ui/CancelCalls.h"

namespace engine {
namespace {

using framework::TouchButton;

// Four buttons:      Play
//               Options  Quit
//                   Credits (off to the right, lower)
class EventSystemTest : public ::testing::Test, public testing_support::UIFixture {
protected:
    // Input is static and outlives a test, so it is reset on both sides; an axis left held by one
    // test would otherwise be seen by the next.
    EventSystemTest() { Input::Reset(); }
    ~EventSystemTest() override { Input::Reset(); }

    // EndFrame comes after the tick so that input set before this call is still current when the
    // event system runs.
    void Frame() {
        engine.Tick(1.f / 60.f);
        Input::EndFrame();
    }

    // Member initializers run in declaration order, so Play is added first and Options before
    // Quit, which decides ties and "first button" results. Offsets are from the canvas centre with
    // y growing downwards: Play at (0, -40) is touched at pointer (240, 95), which puts the centre
    // at (240, 135).
    TouchButton& play = AddButton("Play", 0.f, -40.f);
    TouchButton& options = AddButton("Options", -50.f, 0.f);
    TouchButton& quit = AddButton("Quit", 50.f, 0.f);
    TouchButton& credits = AddButton("Credits", 120.f, 50.f);
};

TEST_F(EventSystemTest, NavigationGoesToTheNearestUsableSelectableInTheDirection) {
    struct Step {
        TouchButton* from;
        MoveDirection direction;
        const char* expected;
    };
    // Neither distance nor alignment decides alone. From Options, Play is about 64 away and Quit
    // 100, yet Right gives Quit, which lies straight ahead. From Credits, Quit is about 36 degrees
    // off the Left axis and Options about 16, yet the much nearer Quit wins.
    const Step steps[] = {
        {&play, MoveDirection::Down, "Options"},  // a tie between Options and Quit: the first drawn
        {&options, MoveDirection::Right, "Quit"}, {&quit, MoveDirection::Up, "Play"},
        {&quit, MoveDirection::Down, "Credits"},  {&options, MoveDirection::Left, "Options"},  // nothing there: the selection stays
        {&credits, MoveDirection::Left, "Quit"},  // nearer than Options, though more off to the side
    };
    for (const Step& s : steps) {
        // Selecting the start afresh keeps the steps independent of where the previous one ended.
        s.from->Select();
        events.Navigate(s.direction);
        EXPECT_EQ(Selected(), s.expected) << "from " << s.from->name();
    }
}

TEST_F(EventSystemTest, DisabledButtonsAndNonInteractableGroupsAreSkipped) {
    options.DisableButton();
    play.Select();
    events.Navigate(MoveDirection::Down);
    EXPECT_EQ(Selected(), "Quit");

    GameObject& locked = AddElement("Locked", {0, 0}, {1, 1}, {}, {});
    locked.AddComponent<CanvasGroup>().interactable = false;
    // Only 20 below Play, this would be the nearest target if its parent's group were
    // interactable.
    TouchButton& behindGlass = AddButton("BehindGlass", 0.f, -20.f, &locked);
    play.Select();
    events.Navigate(MoveDirection::Down);
    EXPECT_EQ(Selected(), "Quit");

    // Selecting an unusable button is accepted, but currentSelectable() then gives null, so Submit
    // has no target.
    behindGlass.Select();
    EXPECT_EQ(events.currentSelectable(), nullptr);
    events.Submit();
    EXPECT_EQ(counter.hits, 0) << "an unusable selection takes no submit";
}

TEST_F(EventSystemTest, ExplicitNavigationFollowsOnlyTheNeighboursSet) {
    play.navigation = Selectable::Navigation::Explicit;
    play.selectOnDown = &credits;
    play.Select();
    events.Navigate(MoveDirection::Down);
    EXPECT_EQ(Selected(), "Credits");
    play.Select();
    // Options lies to the left of and below Play, so automatic navigation would have a candidate;
    // with no left neighbour set, explicit navigation does not fall back to it.
    events.Navigate(MoveDirection::Left);
    EXPECT_EQ(Selected(), "Play");
    credits.DisableButton();
    events.Navigate(MoveDirection::Down);
    EXPECT_EQ(Selected(), "Play") << "an explicit neighbour that cannot be used is not taken";
}

TEST_F(EventSystemTest, SelectingAScreenSelectsItsFirstButtonAndNavigatingFromNothingPicksOne) {
    GameObject& screen = AddElement("Screen", {0, 0}, {1, 1}, {}, {});
    AddButton("Retry", 0.f, 0.f, &screen);
    AddButton("GiveUp", 0.f, 30.f, &screen);
    // The screen itself is no button, so the selection passes to the first one added beneath it.
    events.SetSelectedGameObject(&screen);
    EXPECT_EQ(Selected(), "Retry");

    events.SetSelectedGameObject(nullptr);
    // With nothing selected there is no start to measure from; the pick is Play, the first button
    // added, not Retry from the earlier screen.
    events.Navigate(MoveDirection::Down);
    EXPECT_EQ(Selected(), "Play");
}

// An options screen over the menu, as a panel whose root closes on cancel: its controls lie
// where the menu's do, and the menu's Play is nearer below its last control than its own Back.
TEST_F(EventSystemTest, NavigationKeepsToTheOpenScreenBelowItsCancelHandler) {
    GameObject& screen = AddElement("Screen", {0, 0}, {1, 1}, {}, {});
    // No calls are bound to it: its mere presence on the root is what limits navigation to the
    // controls beneath.
    screen.AddComponent<framework::CancelCalls>();
    TouchButton& music = AddButton("Music", 0.f, -60.f, &screen);
    TouchButton& effects = AddButton("Effects", 0.f, -45.f, &screen);
    AddButton("Back", 100.f, 60.f, &screen);
    music.Select();
    events.Navigate(MoveDirection::Down);
    EXPECT_EQ(Selected(), "Effects");
    // From Effects at y -45, Play is 5 below, while Back is 105 below and 100 to the side, so Back
    // can win only if the menu is left out.
    events.Navigate(MoveDirection::Down);
    EXPECT_EQ(Selected(), "Back") << "the menu's Play lies nearer, behind the screen";
    events.Navigate(MoveDirection::Down);
    EXPECT_EQ(Selected(), "Back") << "nothing of the screen further down: the selection stays";
    effects.Select();
    // Options lies to the left but belongs to the menu, and no control of the screen does, so the
    // selection stays.
    events.Navigate(MoveDirection::Left);
    EXPECT_EQ(Selected(), "Effects");

    play.Select();
    events.Navigate(MoveDirection::Up);
    EXPECT_EQ(Selected(), "Effects") << "from outside any screen, every control may be reached";
}

TEST_F(EventSystemTest, ASelectionWhoseControlTurnsUnusableMovesToAUsableOneBesideIt) {
    GameObject& screen = AddElement("Retry", {0, 0}, {1, 1}, {}, {});
    TouchButton& giveUp = AddButton("GiveUp", 0.f, 60.f, &screen);
    AddButton("Continue", 0.f, 80.f, &screen);
    giveUp.Select();
    // Disabling does not have to move the selection at once; the check follows a frame, in which
    // the event system finds a usable replacement.
    giveUp.DisableButton();
    Frame();
    EXPECT_EQ(Selected(), "Continue") << "the usable control of the same screen, not the menu's first";

    play.Select();
    play.DisableButton();
    Frame();
    EXPECT_EQ(Selected(), "Options");
    EXPECT_NE(events.currentSelectable(), nullptr);
}

TEST_F(EventSystemTest, TheFramesInputNavigatesOncePerPushAndSubmitsTheSelection) {
    play.Select();
    Input::SetAxis(InputAxis::NavigateY, -1.f);
    // The second frame sees the same held axis. Credits lies lower than Options, so a repeated
    // move would show up as a different selection.
    Frame();
    Frame();
    EXPECT_EQ(Selected(), "Options") << "a held push moves once";
    // The axis must be seen at rest for a frame before another push counts. The 0.8 that follows
    // shows that a push need not be a full deflection.
    Input::SetAxis(InputAxis::NavigateY, 0.f);
    Frame();
    Input::SetAxis(InputAxis::NavigateX, 0.8f);
    Frame();
    EXPECT_EQ(Selected(), "Quit");

    Input::Press(InputAction::Submit);
    Frame();
    Frame();
    EXPECT_EQ(counter.hits, 1) << "submit goes down once";
    EXPECT_EQ(quit.CurrentState(), TouchButton::ButtonStates::Idle);
}

TEST_F(EventSystemTest, WithNavigationEventsOffTheKeysDoNothingButPointersStillWork) {
    events.sendNavigationEvents = false;
    play.Select();
    Input::SetAxis(InputAxis::NavigateY, -1.f);
    Input::Press(InputAction::Submit);
    Frame();
    EXPECT_EQ(Selected(), "Play");
    EXPECT_EQ(counter.hits, 0);

    // The axis is still at -1 from before, so the event system must follow it even while
    // navigation is off. The earlier Submit is not made up for either.
    events.sendNavigationEvents = true;
    Frame();
    EXPECT_EQ(Selected(), "Play") << "a push held from before the switch is not a new push";
    EXPECT_EQ(counter.hits, 0);

    events.sendNavigationEvents = false;
    // This is Options: 240 - 50 across, 135 + 0 down. The pointer both fires the button and moves
    // the selection there.
    events.PointerDown({190.f, 135.f});
    events.PointerUp({190.f, 135.f});
    EXPECT_EQ(counter.hits, 1);
    EXPECT_EQ(Selected(), "Options");
}

TEST_F(EventSystemTest, TheFramesPointerPressesWhereItGoesDownAndLetsGoWhereItWasLast) {
    events.sendNavigationEvents = false;  // pointers do not depend on it
    const Vector2 onPlay{240.f, 95.f}, onQuit{290.f, 135.f}, onNothing{10.f, 10.f};
    // One row per frame: the pointer going in, then the totals expected after it. An empty pointer
    // means the finger is lifted, and has no position of its own, so the release uses the last one
    // known. Hits rise on the frame of the press, not on release.
    const struct {
        std::optional<Vector2> pointer;
        int hits;
        TouchButton::ButtonStates play;
        const char* selected;
    } frames[] = {
        {onPlay, 1, TouchButton::ButtonStates::Pressed, "Play"},
        {onPlay, 1, TouchButton::ButtonStates::Pressed, "Play"},  // held: pressed once
        {onQuit, 1, TouchButton::ButtonStates::Pressed, "Play"},  // a drag off it keeps the press on Play
        {std::nullopt, 1, TouchButton::ButtonStates::Idle, "Play"},
        {onNothing, 1, TouchButton::ButtonStates::Idle, "Play"},
        {onQuit, 1, TouchButton::ButtonStates::Idle, "Play"},  // a finger put down elsewhere and slid on presses nothing
        {std::nullopt, 1, TouchButton::ButtonStates::Idle, "Play"},
        {onQuit, 2, TouchButton::ButtonStates::Idle, "Quit"},
    };
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        InputFrame input;
        input.pointer = frames[i].pointer;
        Input::SetFrame(input);
        Frame();
        EXPECT_EQ(counter.hits, frames[i].hits) << "frame " << i;
        EXPECT_EQ(play.CurrentState(), frames[i].play) << "frame " << i;
        EXPECT_EQ(Selected(), frames[i].selected) << "frame " << i;
    }
    // The last row has no lift after it, so Quit is still held down.
    EXPECT_EQ(quit.CurrentState(), TouchButton::ButtonStates::Pressed);
}

TEST_F(EventSystemTest, CancelGoesToTheNearestHandlerAboveTheSelection) {
    GameObject& screen = AddElement("Screen", {0, 0}, {1, 1}, {}, {});
    auto& close = screen.AddComponent<framework::CancelCalls>();
    // The handler's event calls Hit on the shared counter, so a cancel that reaches the screen
    // shows up as one hit.
    close.Cancelled.calls.push_back({counterObject, "CallCounter", "Hit", nlohmann::json::array()});
    TouchButton& inside = AddButton("Inside", 0.f, 100.f, &screen);
    play.Select();
    // Play is not beneath the screen and has no handler above it, so the cancel goes nowhere.
    events.Cancel();
    EXPECT_EQ(counter.hits, 0);
    inside.Select();
    events.Cancel();
    EXPECT_EQ(counter.hits, 1);
}

TEST_F(EventSystemTest, APressReachesOnlyTheTopmostElementUnderThePointer) {
    auto tap = [&](Vector2 at) {
        events.PointerDown(at);
        events.PointerUp(at);
    };
    tap({240.f, 95.f});  // on Play's caption: the caption belongs to the button
    EXPECT_EQ(counter.hits, 1);
    tap({10.f, 10.f});  // on nothing
    EXPECT_EQ(counter.hits, 1);

    GameObject& modal = AddElement("Modal", {0, 0}, {1, 1}, {}, {});
    // Half-transparent and without a button, the image still takes the press, because it is drawn
    // over Play.
    modal.AddComponent<UIImage>().color = {0, 0, 0, 0.5f};
    tap({240.f, 95.f});
    EXPECT_EQ(counter.hits, 1) << "the modal's backdrop stops the press";

    modal.AddComponent<CanvasGroup>().blocksRaycasts = false;
    tap({240.f, 95.f});
    EXPECT_EQ(counter.hits, 2) << "a group that does not block lets it through";

    play.DisableButton();
    tap({240.f, 95.f});
    EXPECT_EQ(counter.hits, 2);
}

}  // namespace
}  // namespace engine
