/*
 * Checks how Notification calls its listeners: in the order they were added, past one that throws,
 * leaving out those added during the call and those whose owner has been destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Errors.h"
#include "platform/engine/core/Log.h"
#include "platform/framework/health/Notification.h"

namespace framework {
namespace {

TEST(NotificationTest, CallsListenersInOrderAndGoesOnPastAFailingOne) {
    engine::LogCapture log;
    Notification notification;
    std::vector<std::string> heard;
    notification.AddListener([&] { heard.emplace_back("a"); });
    // The error doesn't reach the caller of Invoke. Its message is logged as an error, and the
    // listener after it is still called.
    notification.AddListener([] { throw engine::EngineError("listener failed"); });
    notification.AddListener([&] { heard.emplace_back("c"); });
    notification.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), (std::vector<std::string>{"listener failed"}));
}

TEST(NotificationTest, AListenerAddedWhileCallingIsFirstCalledNextTime) {
    Notification notification;
    int late = 0;
    notification.AddListener([&] { notification.AddListener([&] { ++late; }); });
    notification.Invoke();
    EXPECT_EQ(late, 0);
    // The first listener adds another on each call, yet late is 1 and not 2, as the one added
    // during this call has to wait as well.
    notification.Invoke();
    EXPECT_EQ(late, 1);
}

TEST(NotificationTest, AListenerWhoseOwnerIsDestroyedIsSkipped) {
    engine::Engine engine;
    Notification notification;
    engine::GameObject& owner = engine.CreateObject("Spawner");
    int calls = 0;
    notification.AddListener(owner, [&] { ++calls; });
    notification.Invoke();
    engine.Destroy(owner);
    // A frame passes after Destroy, so the second Invoke meets an owner that is already gone.
    engine.Tick(0.1f);
    notification.Invoke();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace framework
