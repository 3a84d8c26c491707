/*
 * Builds the component for a graph node: the label comes from the node, while the speed is a
 * constant set here.
 */
#include "ai/AIActionSetNewFlightSpeedNode.h"

#include "ai/AIActionSetNewFlightSpeed.h"
#include "platform/engine/core/GameObject.h"

namespace brontovex {

framework::AIAction& AIActionSetNewFlightSpeedNode::AddActionComponent(engine::GameObject& object) const {
    auto& action = object.AddComponent<AIActionSetNewFlightSpeed>();
    action.Label = label;
    action.newSpeed = 8.f;
    return action;
}

}  // namespace brontovex
