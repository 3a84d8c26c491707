#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

namespace engine {

// The components of type T on active objects of the loaded scenes, in the order a walk of the
// objects meets them, looked for again only once the objects have changed (any object or
// component added, removed, switched on or off). Enabled or not: the caller looks at that.
template <class T>
class ActiveComponents {
public:
    const std::vector<Ref<T>>& Find(Engine& engine) {
        if (searchedAt_ == GameObject::treeGeneration()) return found_;
        found_.clear();
        for (T* component : engine.FindObjectsOfType<T>()) found_.emplace_back(*component);
        searchedAt_ = GameObject::treeGeneration();
        return found_;
    }

private:
    std::vector<Ref<T>> found_;
    std::uint64_t searchedAt_ = ~std::uint64_t{0};
};

}  // namespace engine
