#pragma once

#include <iosfwd>

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/packages/aigraph/NodeRegistry.h"

namespace brontovex {

// Every component type and AI graph node type that scene data may name, with its editor fields
// (name, type, default), as the registries hold them:
//   { "components": [ { "name", "base", "fields": [ { "name", "type", "default" } ],
//                       "methods": [ { "name", "parameters": [ type ] } ] } ],
//     "nodes": [ { "name", "kind": "action" | "decision", "component", "fields": [ ... ] } ] }
// Components and nodes are sorted by name; fields keep their declaration order. An abstract
// component has no defaults ("default" is null). A node's "component" is the registered type
// of the component it adds, null if that type is not registered.
engine::Json TypeCatalog(const engine::ComponentRegistry& components, const aigraph::NodeRegistry& nodes);

// The catalog as text for reading: one block a type, one line a field.
void PrintTypeCatalog(const engine::Json& catalog, std::ostream& out);

}  // namespace brontovex
