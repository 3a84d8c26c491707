#pragma once

#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/StepGuard.h"

namespace framework {

// Implemented by whatever listens to events of type E (one base per event type):
//   class Tracker : public engine::Behaviour, public EventListener<GameEvent> {
//       void OnEnable() override { EventBus::AddListener<GameEvent>(this); }
//       void OnDisable() override { EventBus::RemoveListener<GameEvent>(this); }
//       void OnEvent(const GameEvent& e) override;
//   };
template <class E>
class EventListener {
public:
    virtual ~EventListener() = default;
    virtual void OnEvent(const E& event) = 0;
};

// Every event type names itself and describes its fields, for the event trace of scripted runs:
//   static constexpr std::string_view EventTypeName = "GameEvent";
//   nlohmann::json Describe() const;
template <class E>
concept BusEvent = requires(const E& e) {
    { E::EventTypeName } -> std::convertible_to<std::string_view>;
    { e.Describe() } -> std::convertible_to<nlohmann::json>;
};

// Delivers each event synchronously, inside the call that raises it, to every current listener
// of its type in the order they started listening. A listener that throws is logged and the
// others still receive the event. Listeners added during a delivery hear the next event.
class EventBus {
public:
    using Tap = std::function<void(std::string_view name, const nlohmann::json& fields)>;

    template <BusEvent E>
    static void AddListener(EventListener<E>* listener) {
        auto& channel = Channel<E>::Get();
        channel.listeners.push_back(listener);
    }

    template <BusEvent E>
    static void RemoveListener(EventListener<E>* listener) {
        auto& channel = Channel<E>::Get();
        for (auto& l : channel.listeners)
            if (l == listener) {
                l = nullptr;
                channel.dirty = true;
                break;
            }
        if (channel.depth == 0) channel.Compact();
    }

    template <BusEvent E>
    static void Trigger(const E& event) {
        if (Tap& tap = CurrentTap()) engine::Guarded([&] { tap(E::EventTypeName, event.Describe()); });
        auto& channel = Channel<E>::Get();
        ++channel.depth;
        const std::size_t count = channel.listeners.size();
        for (std::size_t i = 0; i < count; ++i) {
            EventListener<E>* listener = channel.listeners[i];
            if (!listener) continue;
            try {
                listener->OnEvent(event);
            } catch (...) {
                // Only a failing listener pays for finding the component it belongs to.
                if (const auto* component = dynamic_cast<const engine::Component*>(listener))
                    engine::LogFailure(*component, "OnEvent", std::current_exception());
                else engine::LogFailure(std::current_exception());
            }
        }
        if (--channel.depth == 0) channel.Compact();
    }

    template <BusEvent E>
    static std::size_t ListenerCount() {
        std::size_t n = 0;
        for (auto* l : Channel<E>::Get().listeners) n += l != nullptr;
        return n;
    }

    // Sees every event raised (the sim runner's trace); returns the tap it replaces.
    static Tap SetTap(Tap tap);

private:
    static Tap& CurrentTap();

    template <class E>
    struct Channel {
        std::vector<EventListener<E>*> listeners;
        int depth = 0;
        bool dirty = false;

        static Channel& Get() {
            static Channel channel;
            return channel;
        }
        void Compact() {
            if (!dirty) return;
            std::erase(listeners, nullptr);
            dirty = false;
        }
    };
};

}  // namespace framework
