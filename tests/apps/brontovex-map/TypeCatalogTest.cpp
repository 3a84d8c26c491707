/*
 * Tests the catalog of component types and graph nodes, from the registries it is built on to the
 * command that prints it. The first tests check the node registry itself: how nodes are named and
 * how replaced names still resolve. The catalog is then built as JSON and sampled entry by entry,
 * and the command's output is compared with that JSON or searched for exact lines of text.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "MapTool.h"
#include "TypeCatalog.h"
#include "ai/AITypes.h"
#include "game/GameTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Errors.h"
#include "platform/engine/core/Log.h"
#include "platform/packages/aigraph/NodeRegistry.h"

namespace brontovex {
namespace {

using engine::Json;

class TypeCatalogTest : public ::testing::Test {
protected:
    TypeCatalogTest() { RegisterAllTypes(engine.registry()); }

    // Searches one of the catalog's lists, "components" or "nodes", and returns a reference into
    // the catalog, which must stay alive. A missing entry throws with the list and the name.
    const Json& Entry(const Json& catalog, const std::string& list, const std::string& name) {
        for (const Json& entry : catalog[list])
            if (entry["name"] == name) return entry;
        throw std::runtime_error("no " + list + " entry " + name);
    }

    engine::Engine engine;
    // Shared by the whole process, so tests only read it; the one that adds names makes a registry
    // of its own.
    const aigraph::NodeRegistry& nodes = aigraph::NodeRegistry::Shared();
};

// A graph names a node by its component: the node of AIActionPatrol is AIActionPatrolNode.
TEST_F(TypeCatalogTest, EachNodeIsNamedAfterTheRegisteredComponentItAddsPlusNode) {
    ASSERT_FALSE(nodes.All().empty());
    for (const aigraph::NodeDescriptor* node : nodes.All()) {
        const engine::ComponentDescriptor* added = aigraph::AddedComponentType(*node, engine.registry());
        ASSERT_NE(added, nullptr) << node->name << " adds a component of no registered type";
        EXPECT_EQ(node->name, added->name + "Node");
    }
}

TEST_F(TypeCatalogTest, AFormerNodeNameStillFindsItsNodeButIsNotListed) {
    const aigraph::NodeDescriptor* current = nodes.Find("AIActionSetNewFlightSpeedNode");
    ASSERT_NE(current, nullptr);
    // The same pointer, not an equal copy: the former name leads to the current node's descriptor.
    EXPECT_EQ(nodes.Find("AIActionSetNewFlySpeedNode"), current);
    for (const aigraph::NodeDescriptor* node : nodes.All()) EXPECT_NE(node->name, "AIActionSetNewFlySpeedNode");
    aigraph::NodeRegistry registry;
    RegisterAINodes(registry);
    // The first call pairs a current node's name with a target that does not exist; the second
    // reuses a former name, already taken, for a different node.
    EXPECT_THROW(registry.AddFormerName("AIActionPatrolNode", "NoSuchNode"), engine::EngineError);
    EXPECT_THROW(registry.AddFormerName("AIActionSetNewFlySpeedNode", "AIActionRunLeftNode"), engine::EngineError);
}

TEST_F(TypeCatalogTest, ListsEachTypeWithItsBaseFieldsDefaultsAndMethods) {
    const Json catalog = TypeCatalog(engine.registry(), nodes);
    EXPECT_EQ(catalog["components"].size(), engine.registry().All().size());
    EXPECT_EQ(catalog["nodes"].size(), nodes.All().size());

    const Json& patrol = Entry(catalog, "components", "AIActionPatrol");
    EXPECT_EQ(patrol["base"], "AIAction");
    // The index pins the order as well: one field is listed before AvoidFalling.
    EXPECT_EQ(patrol["fields"][1], Json::parse(R"({ "name": "AvoidFalling", "type": "bool", "default": true })"));
    const Json& speed = Entry(catalog, "components", "AIActionSetNewFlightSpeed");
    const Json& speedNode = Entry(catalog, "nodes", "AIActionSetNewFlightSpeedNode");
    EXPECT_EQ(speedNode["kind"], "action");
    EXPECT_EQ(speedNode["component"], "AIActionSetNewFlightSpeed");
    const auto defaultOf = [](const Json& fields, const std::string& name) {
        for (const Json& f : fields)
            if (f["name"] == name) return f["default"];
        // A string that equals no expected number, so an absent field shows up as a failed
        // comparison.
        return Json("missing");
    };
    EXPECT_EQ(defaultOf(speed["fields"], "newSpeed"), 0.0);
    // The node sets its speed itself; a graph gives it no fields.
    EXPECT_EQ(speedNode["fields"], Json::array());
    EXPECT_EQ(defaultOf(Entry(catalog, "nodes", "AIDecisionTimeInStateNode")["fields"], "AfterTimeMin"), 2.0);
    EXPECT_EQ(Entry(catalog, "nodes", "AIDecisionHealthNode")["kind"], "decision");

    const Json& text = Entry(catalog, "components", "UIText");
    // Stays false when no field has the type TextAlignment, so the check covers both the field and
    // its list of values.
    bool listsValues = false;
    for (const Json& f : text["fields"])
        if (f["type"] == "TextAlignment") listsValues = f["values"] == Json::array({"Left", "Center", "Right"});
    EXPECT_TRUE(listsValues) << text.dump(1);
    bool hasMethods = false;
    for (const Json& type : catalog["components"]) hasMethods = hasMethods || !type["methods"].empty();
    EXPECT_TRUE(hasMethods);
}

// The command's log goes to its error stream only while it runs: the caller's sink comes back.
TEST_F(TypeCatalogTest, TheCommandPrintsTheCatalogAsTextOrJson) {
    // Installed before the command runs, so the last lines can show that logging returns to this
    // capture afterwards.
    const engine::LogCapture capture;
    std::ostringstream json, text, errors;
    ASSERT_EQ(MapTool::Run({"types", "--json"}, json, errors), 0) << errors.str();
    EXPECT_EQ(Json::parse(json.str()), TypeCatalog(engine.registry(), nodes));
    ASSERT_EQ(MapTool::Run({"types"}, text, errors), 0) << errors.str();
    // Pins the layout: nodes are indented by two spaces and their fields by four, and a whole
    // float keeps its decimal, 2.0.
    EXPECT_NE(text.str().find("\n  AIDecisionTimeInStateNode  decision adding AIDecisionTimeInState\n    AfterTimeMin: float = 2.0\n"),
              std::string::npos)
        << text.str();
    EXPECT_NE(text.str().find("\n  AIActionPatrol : AIAction\n"), std::string::npos);
    // An unknown option gives 2, apart from the 1 that the tiled-project command returns when its
    // work fails.
    EXPECT_EQ(MapTool::Run({"types", "--yaml"}, text, errors), 2);
    engine::Log::Info("after the command");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "after the command"));
}

}  // namespace
}  // namespace brontovex
