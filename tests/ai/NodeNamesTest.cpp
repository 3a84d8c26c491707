#include <gtest/gtest.h>

#include "game/GameTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/packages/aigraph/AIActionNode.h"
#include "platform/packages/aigraph/AIDecisionNode.h"
#include "platform/packages/aigraph/NodeRegistry.h"

namespace brontovex {
namespace {

// A graph file names a node after the action or decision component it adds, plus "Node", so that
// a designer who knows the component knows the node.
TEST(NodeNamesTest, EveryGraphNodeIsNamedAfterTheComponentItAddsPlusNode) {
    engine::Engine engine;
    RegisterAllTypes(engine.registry());
    const auto nodes = aigraph::NodeRegistry::Shared().All();
    ASSERT_FALSE(nodes.empty());
    for (const aigraph::NodeDescriptor* descriptor : nodes) {
        SCOPED_TRACE(descriptor->name);
        const std::unique_ptr<aigraph::AIGraphNode> node = descriptor->create();
        engine::GameObject object;
        const engine::Component* added =
            descriptor->kind == aigraph::NodeKind::Action
                ? static_cast<const engine::Component*>(&static_cast<aigraph::AIActionNode&>(*node).AddActionComponent(object))
                : static_cast<const engine::Component*>(&static_cast<aigraph::AIDecisionNode&>(*node).AddDecisionComponent(object));
        const engine::ComponentDescriptor* component = engine.registry().FindExact(*added);
        ASSERT_NE(component, nullptr) << "the component it adds is not registered";
        EXPECT_EQ(component->name + "Node", descriptor->name);
    }
}

}  // namespace
}  // namespace brontovex
