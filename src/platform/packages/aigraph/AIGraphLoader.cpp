/*
 * Turns the JSON of one graph file into a finished, const AIGraph. Nodes are read first, then the
 * names of all states, then the states themselves, so each connection is checked against a
 * complete table and nodes are referred to by position instead of id. One LoadContext runs through
 * every step: its scopes mark the place being read, and the code after a Fail counts on it not
 * returning.
 */
#include "platform/packages/aigraph/AIGraphLoader.h"

#include <map>
#include <set>

#include "platform/engine/core/Engine.h"
#include "platform/engine/scene/IncludeChain.h"
#include "platform/engine/scene/SceneLoader.h"

namespace aigraph {

namespace {

using engine::Json;
using engine::LoadContext;

// Refuses a misspelt key instead of ignoring it: a state with "action" fails here and does not
// load without its actions. Passing also proves that spec is an object, which the callers' lookups
// rely on.
void CheckKeys(const Json& spec, const std::set<std::string, std::less<>>& allowed, const char* what, LoadContext& context) {
    if (!spec.is_object()) context.Fail(std::string("a ") + what + " must be an object, got " + engine::JsonKind(spec));
    for (const auto& [key, value] : spec.items())
        if (!allowed.contains(key)) context.Fail(std::string("a ") + what + " has no key \"" + key + "\"");
}

// Refuses an empty name as well as a missing one. For states this keeps "" free to mean "stay" in
// a transition.
std::string ReadName(const Json& spec, const char* key, LoadContext& context) {
    auto scope = context.InField(key);
    if (!spec.contains(key) || !spec[key].is_string() || spec[key].get<std::string>().empty())
        context.Fail("expected a name that is not empty");
    return spec[key].get<std::string>();
}

void ReadNodeFields(AIGraphNode& node, const NodeDescriptor& type, const Json& fields, LoadContext& context) {
    if (!fields.is_object()) context.Fail("\"fields\" of " + type.name + " must be an object");
    // Either the node itself or the component it prototypes. Both are owned by the heap object
    // that create made, so the pointer stays good when the AIGraph::Node around it is moved.
    void* owner = type.fieldOwner(node);
    for (const auto& [key, value] : fields.items()) {
        auto scope = context.InField(type.name + "." + key);
        // A prototype node's layout has had "Label" removed, so "Label" under "fields" is refused
        // as unknown; the text belongs in the node's own "label" key.
        const engine::FieldAccessor* field = type.layout.FindField(key);
        if (!field) context.Fail(type.name + " has no field '" + key + "'");
        if (!field->editable()) context.Fail("'" + key + "' is read-only");
        try {
            field->Read(owner, value, context);
        } catch (const engine::FieldError& e) {
            // Reported while the field's scope is still open, so the error keeps its place in the
            // file.
            context.Fail(e.what());
        }
    }
}

AIGraph::Node ReadNode(const Json& spec, std::size_t index, const NodeRegistry& registry, LoadContext& context) {
    AIGraph::Node node;
    {
        // Until it has an id, a node is named by its place in the list.
        auto unnamed = context.InObject("nodes[" + std::to_string(index) + "]");
        CheckKeys(spec, {"id", "type", "label", "fields"}, "node", context);
        node.id = ReadName(spec, "id", context);
    }
    // From here errors name the node by its id: the first node is "nodes[0]" until its id is read,
    // then "node 'walk'".
    auto scope = context.InObject("node '" + node.id + "'");
    const std::string typeName = ReadName(spec, "type", context);
    node.type = registry.Find(typeName);
    if (!node.type) context.Fail("unknown node type '" + typeName + "'");
    node.node = node.type->create();
    if (spec.contains("label")) {
        auto field = context.InField("label");
        if (!spec["label"].is_string()) context.Fail("expected a string, got " + engine::JsonKind(spec["label"]));
        node.node->label = spec["label"].get<std::string>();
    }
    if (spec.contains("fields")) ReadNodeFields(*node.node, *node.type, spec["fields"], context);
    return node;
}

// A state named by a transition, or empty for "stay".
std::string ReadStateName(const Json& spec, const char* key, const std::set<std::string, std::less<>>& states, LoadContext& context) {
    // A missing key, null and an empty string all mean "stay", so a transition may give just one
    // of "true" and "false".
    if (!spec.contains(key) || spec[key].is_null()) return {};
    auto scope = context.InField(key);
    if (!spec[key].is_string()) context.Fail("expected a state name or null, got " + engine::JsonKind(spec[key]));
    std::string name = spec[key].get<std::string>();
    if (!name.empty() && !states.contains(name)) context.Fail("no state is named '" + name + "'");
    return name;
}

// The state of a single load. Read may run once per reader, as it moves nodes_ into the graph it
// returns.
class GraphReader {
public:
    GraphReader(const std::filesystem::path& file, engine::Engine& engine, const NodeRegistry& registry)
        : file_(file), context_(file, engine), registry_(registry) {}

    std::shared_ptr<const AIGraph> Read() {
        const engine::IncludeChain::Entry including(file_, context_.engine().assetsRoot());
        const Json root = engine::SceneLoader::ReadJsonFile(file_);
        CheckKeys(root, {"entry", "nodes", "states"}, "graph", context_);
        ReadNodes(root);
        // All names are gathered before any state is read, so "Patrol" can lead to a "Chase"
        // further down the list. The call also proves that root["states"] is a list that is not
        // empty, which the loop below needs.
        const std::set<std::string, std::less<>> stateNames = ReadStateNames(root);
        std::vector<AIGraph::State> states;
        for (const Json& spec : root["states"]) states.push_back(ReadState(spec, stateNames));
        if (!root.contains("entry")) context_.Fail("the graph has no entry state (\"entry\")");
        const std::string entry = ReadName(root, "entry", context_);
        // Names are unique by now, so the first match is the only one. With states Patrol and
        // Chase, entry "Chase" gives 1; an unknown name runs to 2, the size, and fails.
        std::size_t entryIndex = 0;
        while (entryIndex < states.size() && states[entryIndex].name != entry) ++entryIndex;
        if (entryIndex == states.size()) {
            auto scope = context_.InField("entry");
            context_.Fail("no state is named '" + entry + "'");
        }
        context_.RunFixups();
        return std::make_shared<const AIGraph>(file_, std::move(nodes_), std::move(states), entryIndex);
    }

private:
    // A graph may leave out "nodes", but then no state can list an action or a transition, since
    // every id would be unknown.
    void ReadNodes(const Json& root) {
        if (!root.contains("nodes")) return;
        if (!root["nodes"].is_array()) context_.Fail("\"nodes\" must be a list of nodes");
        for (std::size_t i = 0; i < root["nodes"].size(); ++i) {
            AIGraph::Node node = ReadNode(root["nodes"][i], i, registry_, context_);
            // nodes_.size() is the position the node is about to take, so the id is entered before
            // push_back: "walk" gets 0, "sees" gets 1.
            if (!indexById_.emplace(node.id, nodes_.size()).second) context_.Fail("node id '" + node.id + "' is used twice");
            nodes_.push_back(std::move(node));
        }
    }

    std::set<std::string, std::less<>> ReadStateNames(const Json& root) {
        if (!root.contains("states") || !root["states"].is_array() || root["states"].empty())
            context_.Fail("the graph has no states (\"states\" must be a list of at least one state)");
        std::set<std::string, std::less<>> names;
        for (std::size_t i = 0; i < root["states"].size(); ++i) {
            const Json& spec = root["states"][i];
            auto unnamed = context_.InObject("states[" + std::to_string(i) + "]");
            CheckKeys(spec, {"name", "actions", "transitions"}, "state", context_);
            const std::string name = ReadName(spec, "name", context_);
            if (!names.insert(name).second) context_.Fail("state '" + name + "' is named twice");
        }
        return names;
    }

    // Resolves an id to a position in nodes_, so ReadNodes must have run. The kind must match too:
    // "sees", a decision node, is found under "actions" but refused.
    std::size_t FindNode(const Json& id, NodeKind kind, LoadContext& context) const {
        if (!id.is_string()) context.Fail("expected a node id, got " + engine::JsonKind(id));
        auto it = indexById_.find(id.get<std::string>());
        if (it == indexById_.end()) context.Fail("no node has id '" + id.get<std::string>() + "'");
        const AIGraph::Node& node = nodes_[it->second];
        if (node.type->kind != kind)
            context.Fail("node '" + node.id + "' (" + node.type->name + ") is not " +
                         (kind == NodeKind::Action ? "an action node" : "a decision node"));
        return it->second;
    }

    AIGraph::State ReadState(const Json& spec, const std::set<std::string, std::less<>>& stateNames) {
        AIGraph::State state;
        // Needs no check here: ReadStateNames has already passed this state's keys and name.
        state.name = spec["name"].get<std::string>();
        auto scope = context_.InObject("state '" + state.name + "'");
        if (spec.contains("actions")) {
            auto field = context_.InField("actions");
            if (!spec["actions"].is_array()) context_.Fail("expected a list of action node ids");
            for (std::size_t i = 0; i < spec["actions"].size(); ++i) {
                auto element = context_.InField("[" + std::to_string(i) + "]");
                // The file's order is kept, and an id listed twice is added twice.
                state.actions.push_back(FindNode(spec["actions"][i], NodeKind::Action, context_));
            }
        }
        if (spec.contains("transitions")) {
            auto field = context_.InField("transitions");
            if (!spec["transitions"].is_array()) context_.Fail("expected a list of transitions");
            for (std::size_t i = 0; i < spec["transitions"].size(); ++i) {
                auto element = context_.InField("[" + std::to_string(i) + "]");
                const Json& transition = spec["transitions"][i];
                CheckKeys(transition, {"decision", "true", "false"}, "transition", context_);
                AIGraph::Transition read;
                {
                    auto decision = context_.InField("decision");
                    if (!transition.contains("decision")) context_.Fail("a transition needs a decision node id");
                    read.decision = FindNode(transition["decision"], NodeKind::Decision, context_);
                }
                read.trueState = ReadStateName(transition, "true", stateNames, context_);
                read.falseState = ReadStateName(transition, "false", stateNames, context_);
                state.transitions.push_back(std::move(read));
            }
        }
        return state;
    }

    std::filesystem::path file_;
    LoadContext context_;
    // The graph's nodes keep pointers to descriptors from this registry, so it must outlive the
    // graph and not just the reader.
    const NodeRegistry& registry_;
    std::vector<AIGraph::Node> nodes_;
    std::map<std::string, std::size_t, std::less<>> indexById_;
};

}  // namespace

std::shared_ptr<const AIGraph> AIGraphLoader::Load(const std::filesystem::path& file, engine::Engine& engine,
                                                   const NodeRegistry& registry) {
    return GraphReader(file, engine, registry).Read();
}

}  // namespace aigraph
