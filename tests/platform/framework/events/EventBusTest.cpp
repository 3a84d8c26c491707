/*
 * Checks the delivery order, error handling and mid-delivery changes of the event bus. The
 * listeners write what they hear into one shared list, so its contents show both who heard an
 * event and in which order. The bus is reached through static calls and outlives a test, which is
 * why the fixture takes its listeners off again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Errors.h"
#include "platform/engine/core/Log.h"
#include "platform/framework/events/EventBus.h"
#include "platform/framework/events/NamedGameEvent.h"

namespace framework {
namespace {

struct Listener : EventListener<NamedGameEvent> {
    Listener(std::vector<std::string>& heard, std::string name) : heard_(heard), name_(std::move(name)) {}
    // Run after the event is noted, so a listener that throws here still appears in the list.
    std::function<void()> onEvent;
    void OnEvent(const NamedGameEvent& event) override {
        heard_.push_back(name_ + ":" + event.EventName);
        if (onEvent) onEvent();
    }

private:
    std::vector<std::string>& heard_;
    std::string name_;
};

class EventBusTest : public ::testing::Test {
protected:
    ~EventBusTest() override {
        // The listeners die with the fixture, so the bus must not go on pointing to them. Some
        // tests add only two of the three, so removing one that is not registered has to be
        // harmless.
        for (Listener* l : {&a, &b, &c}) EventBus::RemoveListener<NamedGameEvent>(l);
    }
    std::vector<std::string> heard;
    Listener a{heard, "a"}, b{heard, "b"}, c{heard, "c"};
};

TEST_F(EventBusTest, DeliversSynchronouslyInTheOrderListenersStarted) {
    EventBus::AddListener<NamedGameEvent>(&b);
    EventBus::AddListener<NamedGameEvent>(&a);
    NamedGameEvent::Trigger("Save");
    EXPECT_EQ(heard, (std::vector<std::string>{"b:Save", "a:Save"}));
}

TEST_F(EventBusTest, AThrowingListenerIsLoggedAndTheOthersStillHear) {
    engine::LogCapture log;
    a.onEvent = [] { throw engine::EngineError("listener failed"); };
    EventBus::AddListener<NamedGameEvent>(&a);
    EventBus::AddListener<NamedGameEvent>(&b);
    NamedGameEvent::Trigger("Save");
    EXPECT_EQ(heard, (std::vector<std::string>{"a:Save", "b:Save"}));
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), (std::vector<std::string>{"listener failed"}));
}

TEST_F(EventBusTest, ListenersLeavingOrJoiningDuringADeliveryTakeEffectSafely) {
    a.onEvent = [&] {
        // b is next in line and must not hear the event under way; c, joining now, hears only from
        // the next one on.
        EventBus::RemoveListener<NamedGameEvent>(&b);
        EventBus::AddListener<NamedGameEvent>(&c);
    };
    EventBus::AddListener<NamedGameEvent>(&a);
    EventBus::AddListener<NamedGameEvent>(&b);
    NamedGameEvent::Trigger("one");
    // Otherwise the second event would add c again.
    a.onEvent = nullptr;
    NamedGameEvent::Trigger("two");
    EXPECT_EQ(heard, (std::vector<std::string>{"a:one", "a:two", "c:two"}));
    EXPECT_EQ(EventBus::ListenerCount<NamedGameEvent>(), 2u);
}

}  // namespace
}  // namespace framework
