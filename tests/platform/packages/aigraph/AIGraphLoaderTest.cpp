/*
 * Checks how graph files are validated and how their errors read. Most tests splice a fault into a
 * small valid graph, load it, and look for the file name, the place and the reason in the message.
 * The last two go through a whole scene, where a bad or missing graph has to stop the scene from
 * loading.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/packages/aigraph/AIGraphBrain.h"
#include "platform/packages/aigraph/AIGraphLoader.h"
#include "platform/packages/aigraph/GraphFixture.h"

namespace aigraph {
namespace {

using ::testing::HasSubstr;

class AIGraphLoaderTest : public GraphFixture {
protected:
    // Writes the graph to a file and returns the loader's message, or an empty string if it loads.
    // Only SceneDataError is caught, so any other exception fails the test.
    std::string LoadError(const std::string& graph) {
        try {
            AIGraphLoader::Load(folder.Write("raptor.graph.json", graph), engine);
        } catch (const engine::SceneDataError& e) {
            return e.what();
        }
        return {};
    }

    // A patrol that spots the hero and chases it; `extraNodes` and `extraStates` are further
    // JSON array items.
    static std::string Graph(const std::string& entry, const std::string& extraNodes = "", const std::string& chase = "") {
        // The pieces are pasted in as raw text, so the caller supplies the commas: entry ends with
        // one, extraNodes and chase start with one. The text in chase lands inside the "Chase"
        // state, so it adds keys to that state. With "walk" and "spot" at 0 and 1, an extra node
        // is nodes[2].
        return R"({ )" + entry + R"( "nodes": [
            { "id": "walk", "type": "AIActionPatrolNode" },
            { "id": "spot", "type": "AIDecisionDetectTargetRadiusNode", "fields": { "Radius": 6 } } )" +
               extraNodes + R"( ],
          "states": [
            { "name": "Patrol", "actions": [ "walk" ], "transitions": [ { "decision": "spot", "true": "Chase", "false": null } ] },
            { "name": "Chase" )" +
               chase + R"( } ] })";
    }
};

// The baseline for the faults below: the unchanged graph must load, or a failing case would prove
// nothing about its own fault.
TEST_F(AIGraphLoaderTest, AGraphWithAllItsConnectionsLoads) { EXPECT_EQ(LoadError(Graph(R"("entry": "Patrol",)")), ""); }

TEST_F(AIGraphLoaderTest, AFaultNamesTheGraphFileAndTheNodeOrStateWhereItIs) {
    // Each entry has one fault. A fault inside a node is placed by the node's id, as in node
    // 'near', while a node with no id or with an unknown key is placed by its index. References
    // are checked in both directions: an id has to exist, and it has to be of the kind its place
    // needs, so "spot" is refused as an action and "walk" as a decision. "Label" is refused under
    // fields because a node's label is a key of the node itself.
    const struct {
        std::string graph;
        const char* where;
        const char* message;
    } cases[] = {
        {Graph(""), "", "the graph has no entry state"},
        {Graph(R"("entry": "Sleep",)"), "entry", "no state is named 'Sleep'"},
        {Graph(R"("entry": "Patrol",)", R"(, { "id": "bite", "type": "AIActionBiteNode" })"), "node 'bite'",
         "unknown node type 'AIActionBiteNode'"},
        {Graph(R"("entry": "Patrol",)", "", R"(, "actions": [ "run" ])"), "state 'Chase': actions[0]", "no node has id 'run'"},
        {Graph(R"("entry": "Patrol",)", "", R"(, "actions": [ "spot" ])"), "state 'Chase': actions[0]",
         "node 'spot' (AIDecisionDetectTargetRadiusNode) is not an action node"},
        {Graph(R"("entry": "Patrol",)", "", R"(, "transitions": [ { "decision": "walk", "true": "Patrol" } ])"),
         "state 'Chase': transitions[0].decision", "is not a decision node"},
        {Graph(R"("entry": "Patrol",)", "", R"(, "transitions": [ { "decision": "lost", "true": "Patrol" } ])"),
         "state 'Chase': transitions[0].decision", "no node has id 'lost'"},
        {Graph(R"("entry": "Patrol",)", "", R"(, "transitions": [ { "decision": "spot", "false": "Home" } ])"),
         "state 'Chase': transitions[0].false", "no state is named 'Home'"},
        {Graph(R"("entry": "Patrol",)", R"(, { "id": "walk", "type": "AIActionDoNothingNode" })"), "", "node id 'walk' is used twice"},
        {Graph(R"("entry": "Patrol",)",
               R"(, { "id": "near", "type": "AIDecisionDistanceToTargetNode", "fields": { "Distance": "close" } })"),
         "node 'near': AIDecisionDistanceToTargetNode.Distance", "expected a number"},
        {Graph(R"("entry": "Patrol",)", R"(, { "id": "far", "type": "AIDecisionDetectTargetRadiusNode", "fields": { "Radius": -2 } })"),
         "node 'far': AIDecisionDetectTargetRadiusNode.Radius", "Radius"},
        {Graph(R"("entry": "Patrol",)", R"(, { "id": "near", "type": "AIDecisionDistanceToTargetNode", "fields": { "Range": 2 } })"),
         "node 'near': AIDecisionDistanceToTargetNode.Range", "has no field 'Range'"},
        {Graph(R"("entry": "Patrol",)", R"(, { "id": "near", "type": "AIDecisionDistanceToTargetNode", "fields": { "Label": "x" } })"),
         "node 'near'", "has no field 'Label'"},
        {Graph(R"("entry": "Patrol",)", R"(, { "id": "near", "type": "AIDecisionDistanceToTargetNode", "colour": 1 })"), "nodes[2]",
         "a node has no key \"colour\""},
        {Graph(R"("entry": "Patrol",)", R"(, { "type": "AIActionDoNothingNode" })"), "nodes[2]: id", "expected a name"},
        {R"({ "entry": "Patrol", "states": [ { "name": "Patrol" }, { "actions": [] } ] })", "states[1]: name", "expected a name"},
        {R"({ "entry": "Patrol", "nodes": [], "states": [] })", "", "the graph has no states"},
        {R"({ "entry": "Patrol", "states": [ { "name": "Patrol" }, { "name": "Patrol" } ] })", "", "state 'Patrol' is named twice"},
        {"{ \"entry\": ", "", "not valid JSON"},
    };
    // The checks do not stop at the first failure, and each prints its graph, so one run shows
    // every case that is wrong.
    for (const auto& c : cases) {
        const std::string error = LoadError(c.graph);
        // The file name has to lead in every case, even when the text is not valid JSON.
        EXPECT_THAT(error, HasSubstr("raptor.graph.json: ")) << c.graph;
        EXPECT_THAT(error, HasSubstr(c.where)) << c.graph;
        EXPECT_THAT(error, HasSubstr(c.message)) << c.graph;
    }
}

TEST_F(AIGraphLoaderTest, ASceneWithAFaultyGraphDoesNotLoadAndSaysWhichObjectAndGraph) {
    // The node "bite" is not used by any state, yet its unknown type is enough to refuse the
    // graph.
    folder.Write("raptor.graph.json", Graph(R"("entry": "Patrol",)", R"(, { "id": "bite", "type": "AIActionBiteNode" })"));
    try {
        LoadRaptor(R"({ "type": "AIGraphBrain", "fields": { "Graphs": [ { "asset": "raptor.graph.json" } ] } })");
        // FAIL records the failure and returns from the test; it does not throw, so the handler
        // below cannot hide it.
        FAIL() << "the scene loaded";
    } catch (const engine::SceneDataError& e) {
        // The message grows from the outside in: scene file, object, component field with its
        // index, graph file, and then the loader's own text.
        EXPECT_THAT(e.what(), HasSubstr("scene.json: Raptor: AIGraphBrain.Graphs[0]: cannot load 'raptor.graph.json'"));
        EXPECT_THAT(e.what(), HasSubstr("node 'bite': unknown node type 'AIActionBiteNode'"));
    }
    // The failed load must not leave a brain behind in the engine.
    EXPECT_EQ(engine.FindObjectOfType<AIGraphBrain>(), nullptr);
}

TEST_F(AIGraphLoaderTest, AMissingGraphFileIsALoadErrorOfTheScene) {
    // A file that cannot be found gives the same exception type as a faulty one, so callers handle
    // both in one place.
    EXPECT_THROW(LoadRaptor(R"({ "type": "AIGraphBrain", "fields": { "Graphs": [ { "asset": "gone.json" } ] } })"), engine::SceneDataError);
}

}  // namespace
}  // namespace aigraph
