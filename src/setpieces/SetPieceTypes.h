#pragma once

namespace engine {
class ComponentRegistry;
}

namespace brontovex {

// The trigger latches and their markers, for scene data.
void RegisterSetPieceTypes(engine::ComponentRegistry& registry);

}  // namespace brontovex
