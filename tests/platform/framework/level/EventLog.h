#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/framework/events/EventBus.h"

namespace framework::testing {

// Records every event raised on the bus while it lives, through the bus's tap.
class EventLog {
public:
    EventLog() {
        previous_ = EventBus::SetTap(
            [this](std::string_view name, const nlohmann::json& fields) { events_.emplace_back(std::string(name), fields); });
    }
    ~EventLog() { EventBus::SetTap(std::move(previous_)); }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // The fields of every event of that type, in order.
    std::vector<nlohmann::json> Of(std::string_view name) const {
        std::vector<nlohmann::json> found;
        for (const auto& [n, fields] : events_)
            if (n == name) found.push_back(fields);
        return found;
    }
    // The GameEvent types, in order ("PlayerDeath", ...).
    std::vector<std::string> GameEvents() const {
        std::vector<std::string> types;
        for (const auto& fields : Of("GameEvent")) types.push_back(fields["type"].get<std::string>());
        return types;
    }
    // "Type" for game events, "Name" for named events, the event type name for others.
    std::vector<std::string> Summary() const {
        std::vector<std::string> out;
        for (const auto& [name, fields] : events_) {
            if (name == "GameEvent") out.push_back(fields["type"].get<std::string>());
            else if (name == "NamedGameEvent") out.push_back("Named:" + fields["name"].get<std::string>());
            else out.push_back(name);
        }
        return out;
    }
    void Clear() { events_.clear(); }

private:
    std::vector<std::pair<std::string, nlohmann::json>> events_;
    EventBus::Tap previous_;
};

}  // namespace framework::testing
