#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace framework {

// A star was picked up: the scene it belongs to and its index in that scene.
struct StarEvent {
    static constexpr std::string_view EventTypeName = "StarEvent";

    std::string SceneName;
    int StarID = 0;

    nlohmann::json Describe() const { return {{"sceneName", SceneName}, {"starID", StarID}}; }
    static void Trigger(std::string sceneName, int starID);
};

}  // namespace framework
