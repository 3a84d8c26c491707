#pragma once

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Scene.h"

namespace framework {

// The first T, in creation order, on an object of a loaded scene that is active or is about to
// wake (itself and its ancestors active in the data), or nullptr. While a scene loads, the
// objects after the one waking are already built but not yet active in hierarchy, so the
// engine's FindObjectOfType cannot see them; a manager that an earlier object asks for is
// found here all the same.
template <class T>
T* FindLoadedInstance(engine::Engine& engine) {
    auto search = [](auto& self, const engine::GameObject& object) -> T* {
        if (!object.activeSelf()) return nullptr;
        if (T* found = object.GetComponent<T>()) return found;
        for (const auto& child : object.children())
            if (T* found = self(self, *child)) return found;
        return nullptr;
    };
    for (const engine::Scene* scene : engine.LoadedScenes())
        for (const auto& root : scene->roots())
            if (T* found = search(search, *root)) return found;
    return nullptr;
}

}  // namespace framework
