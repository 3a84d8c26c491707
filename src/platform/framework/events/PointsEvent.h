#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/engine/scene/EnumNames.h"

namespace framework {

// How a points event changes the score.
enum class PointsMethods { Add = 0, Set = 1 };

// The score changes: points added (a kill, a pickup) or the score set (0 after a death).
struct PointsEvent {
    static constexpr std::string_view EventTypeName = "PointsEvent";

    PointsMethods PointsMethod = PointsMethods::Add;
    int Points = 0;

    nlohmann::json Describe() const;
    static void Trigger(PointsMethods method, int points);
};

}  // namespace framework

template <>
struct engine::EnumNames<framework::PointsMethods> {
    static constexpr std::pair<framework::PointsMethods, std::string_view> entries[] = {{framework::PointsMethods::Add, "Add"},
                                                                                        {framework::PointsMethods::Set, "Set"}};
};
