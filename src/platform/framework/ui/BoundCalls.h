#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

namespace framework {

// One call set up in scene data: a registered method of a component of the target object,
// with its arguments as scene values ({"ref": id} names an object of the target's scene).
struct BoundCall {
    engine::Ref<engine::GameObject> target;
    std::string component;
    std::string method;
    nlohmann::json args = nlohmann::json::array();
};

// The calls a button press (or any other trigger of scene data) makes, in order. In scene data:
//   [ { "target": { "ref": "progress" }, "component": "BrontovexProgressManager",
//       "method": "LoadFurthestLevelBeaten", "args": [] } ]
// Each call runs as a step of its own: a failing one is logged and the next one still runs.
class BoundCalls {
public:
    std::vector<BoundCall> calls;

    void Invoke() const;
    // As Invoke, with `value` added after each call's own arguments (a slider passes its value).
    void Invoke(const nlohmann::json& value) const;
    bool empty() const { return calls.empty(); }

private:
    static void InvokeAll(std::vector<BoundCall> snapshot);
    static void InvokeOne(const BoundCall& call);
};

// The calls of a widget that passes its value (a slider): each call's method takes the value as
// its last argument, after the arguments written in the scene data.
class ValueBoundCalls : public BoundCalls {};

}  // namespace framework
