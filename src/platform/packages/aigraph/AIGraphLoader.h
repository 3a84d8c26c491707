#pragma once

#include <filesystem>
#include <memory>

#include "platform/packages/aigraph/AIGraph.h"

namespace engine {
class Engine;
}

namespace aigraph {

// Reads a graph file and checks all of it before anything is built:
//
//   { "entry": "Patrol",
//     "nodes": [ { "id": "walk", "type": "AIActionPatrolNode", "label": "Walk", "fields": { ... } },
//                { "id": "sees", "type": "AIDecisionDetectTargetRadiusNode", "fields": { "Radius": 6 } } ],
//     "states": [ { "name": "Patrol", "actions": [ "walk" ],
//                   "transitions": [ { "decision": "sees", "true": "Chase", "false": null } ] },
//                 ... ] }
//
// A node's fields are read as a scene file's component fields are. An unknown key or node type,
// a connection to a node or state that does not exist (or a node of the wrong kind), or no entry
// state throws engine::SceneDataError naming the file and the node or state.
class AIGraphLoader {
public:
    static std::shared_ptr<const AIGraph> Load(const std::filesystem::path& file, engine::Engine& engine,
                                               const NodeRegistry& registry = NodeRegistry::Shared());
};

}  // namespace aigraph
