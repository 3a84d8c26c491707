#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace framework {

// An event that carries only a name ("Save" makes the achievements save).
struct NamedGameEvent {
    static constexpr std::string_view EventTypeName = "NamedGameEvent";

    std::string EventName;

    nlohmann::json Describe() const { return {{"name", EventName}}; }
    static void Trigger(std::string name);
};

}  // namespace framework
