/*
 * Owns a scene's root objects and finds objects by id or by path. Adding or detaching a root hands
 * its ownership over, updates its scene through SetSceneRecursive and reports the change with
 * NoteTreeChange.
 */
#include "platform/engine/core/Scene.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}

Scene::~Scene() = default;

GameObject& Scene::AddRoot(std::unique_ptr<GameObject> object) {
    // Taken before the move below, which leaves `object` null.
    GameObject& added = *object;
    added.parent_ = nullptr;
    added.SetSceneRecursive(this);
    roots_.push_back(std::move(object));
    GameObject::NoteTreeChange();
    return added;
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &object; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<GameObject> detached = std::move(*it);
    roots_.erase(it);
    detached->SetSceneRecursive(nullptr);
    GameObject::NoteTreeChange();
    return detached;
}

// Null for an unknown id and also for one whose object was destroyed, since its Ref then reads as
// empty.
GameObject* Scene::FindById(const std::string& id) const {
    auto it = ids_.find(id);
    return it == ids_.end() ? nullptr : it->second.get();
}

GameObject* Scene::FindByPath(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name() != first) continue;
        GameObject* object = root.get();
        std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // For "Arena/Left", `first` is "Arena" and `rest` is "Left". A missing child ends this
        // walk only; another root of the same name is still tried.
        while (object && !rest.empty()) {
            const auto next = rest.find('/');
            object = object->FindChild(rest.substr(0, next));
            rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
        }
        if (object) return object;
    }
    return nullptr;
}

}  // namespace engine
