#pragma once

#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/ComponentTypeIndex.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Transform.h"

namespace engine {

class Scene;

// An object of a scene: a name, a tag, a layer, an active flag, a Transform, its components
// and its children, all owned by it.
class GameObject final : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void set_layer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Put to sleep by the active region: far out of view, its components make no steps.
    bool asleep() const { return asleep_; }
    // Deactivating disables every enabled component below and ends their routines; activating
    // wakes and enables them (Awake only the first time).
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }
    GameObject* parent() const { return parent_; }
    std::span<const std::unique_ptr<GameObject>> children() const { return children_; }
    [[nodiscard]] GameObject* FindChild(std::string_view name) const;
    // Moves this object under another one (or to the root of its scene with nullptr).
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    // The names from the root down to this object, joined by '/'.
    std::string Path() const;

    std::span<const std::unique_ptr<Component>> components() const { return components_; }

    // Adds a component; on an object active in hierarchy it gets Awake and OnEnable at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), ComponentTypeIndex<T>());
        return added;
    }

    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (std::size_t i = 0; i < componentTypes_.size(); ++i)
            if (ComponentMatcher<T>::Matches(componentTypes_[i], components_[i].get())) return Cast<T>(components_[i].get());
        return nullptr;
    }

    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (std::size_t i = 0; i < componentTypes_.size(); ++i)
            if (ComponentMatcher<T>::Matches(componentTypes_[i], components_[i].get())) found.push_back(Cast<T>(components_[i].get()));
        return found;
    }

    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children_)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    // A number that changes whenever an object or a component joins or leaves a scene's tree, or
    // an object is switched on or off, in any engine; a search that found nothing need not look
    // again while it stays the same.
    static std::uint64_t treeGeneration() { return treeGeneration_; }
    static void NoteTreeChange() { ++treeGeneration_; }

    // Takes a component out of the engine's lists and deletes it now (used by Destroy).
    void RemoveComponent(Component& component);
    std::unique_ptr<GameObject> DetachChild(GameObject& child);
    GameObject& AdoptChild(std::unique_ptr<GameObject> child);

private:
    friend class Lifecycle;
    friend class Scene;
    friend class ActiveRegion;

    template <class T>
    static T* Cast(Component* c) {
        if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(c);
        else return dynamic_cast<T*>(c);
    }

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (IsComponentOf<T>(c->typeIndex_, c.get())) found.push_back(Cast<T>(c.get()));
        for (const auto& child : children_) child->CollectInChildren(found, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component, std::uint32_t typeIndex);
    void SetSceneRecursive(Scene* scene);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool asleep_ = false;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    // The concrete type of each component, side by side with them, so look-ups scan one array.
    std::vector<std::uint32_t> componentTypes_;
    std::vector<std::unique_ptr<GameObject>> children_;
    static inline std::uint64_t treeGeneration_ = 0;
    // The active region's pass that last looked at this object.
    std::uint64_t regionStamp_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
