#pragma once

#include <memory>

namespace engine {

class ComponentRegistry;
class GameObject;

// Deep copies of object trees for Instantiate: every object, component and editor field, with
// references into the copied tree pointing into the copy. The copy is detached: no scene, and
// no lifecycle step has run.
class ObjectCloner {
public:
    static std::unique_ptr<GameObject> Clone(const GameObject& original, const ComponentRegistry& registry);
};

}  // namespace engine
