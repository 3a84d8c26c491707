/*
 * Keeps an object's components, children and active flags in step as the scene tree changes.
 * Components and their type numbers sit in two parallel vectors, so each insertion or removal
 * touches both at the same index. Ownership of an object moves as a unique_ptr, out through
 * DetachChild and in through AdoptChild or the scene's root list. Those two only relink the tree;
 * SetParent compares the active state before and after the move and has Lifecycle run the
 * callbacks for the difference.
 */
#include "platform/engine/core/GameObject.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Lifecycle.h"
#include "platform/engine/core/Scene.h"

namespace engine {

// The Transform goes in directly instead of through Attach, so it is not registered with the frame
// loop here, and it takes index 0.
GameObject::GameObject(std::string name) : name_(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    transform->typeIndex_ = ComponentTypeIndex<Transform>();
    transform_ = transform.get();
    components_.push_back(std::move(transform));
    componentTypes_.push_back(transform_->typeIndex_);
}

GameObject::~GameObject() {
    // Children first, then components from last to first, so nothing outlives what it sits on.
    children_.clear();
    // Popped one by one because the vector's own destructor promises no order; the Transform, at
    // index 0, goes last.
    while (!components_.empty()) {
        components_.pop_back();
        componentTypes_.pop_back();
    }
}

void GameObject::set_layer(int layer) {
    if (layer < 0 || layer > 31) throw EngineError("layer " + std::to_string(layer) + " is outside 0-31");
    layer_ = layer;
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint32_t typeIndex) {
    component->gameObject_ = this;
    component->typeIndex_ = typeIndex;
    Component& added = *component;
    components_.push_back(std::move(component));
    componentTypes_.push_back(typeIndex);
    NoteTreeChange();
    // The frame visits components in the order they were created, wherever they wake.
    if (Engine* engine = Engine::TryCurrent()) engine->frameLoop().Register(added);
    // Comes last because Awake may run here and add further components; those then register after
    // this one, which keeps creation order.
    if (scene_) Lifecycle::WakeAdded(added);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    NoteTreeChange();
    // A root counts as having an active parent once it is in a scene. Under an inactive parent
    // only activeSelf_ changes, and a later activation of the parent reads it.
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr;
    if (!parentActive) return;
    if (active) Lifecycle::Activate(*this);
    else Lifecycle::Deactivate(*this);
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name_ == name) return child.get();
    return nullptr;
}

std::string GameObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (const auto& child : children_) child->SetSceneRecursive(scene);
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<GameObject> detached = std::move(*it);
    children_.erase(it);
    detached->parent_ = nullptr;
    NoteTreeChange();
    return detached;
}

// The child must not be null. Its whole subtree takes this object's scene, but the active flags
// stay as they were, so the caller settles them.
GameObject& GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    GameObject& adopted = *child;
    adopted.parent_ = this;
    adopted.SetSceneRecursive(scene_);
    children_.push_back(std::move(child));
    NoteTreeChange();
    return adopted;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // The walk starts at the new parent itself, so making an object its own parent is refused too.
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) throw EngineError("cannot make '" + name_ + "' a child of its own descendant");
    // Pose and active state are read before the move, while the old parent still applies.
    const Vector3 world = transform_->position();
    const float worldRotation = transform_->rotation();
    const bool wasActive = activeInHierarchy_;

    std::unique_ptr<GameObject> self = parent_ ? parent_->DetachChild(*this) : scene_ ? scene_->DetachRoot(*this) : nullptr;
    if (!self) throw EngineError("'" + name_ + "' has no owner to move it from");
    Scene* scene = scene_;
    if (parent) parent->AdoptChild(std::move(self));
    else if (scene) scene->AddRoot(std::move(self));
    else throw EngineError("'" + name_ + "' has no scene to move to");
    transform_->NoteMoved();

    if (worldPositionStays) {
        transform_->set_position(world);
        transform_->set_rotation(worldRotation);
    }
    const bool nowActive = activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr);
    if (wasActive && !nowActive) {
        // Deactivate skips an object whose flag is already false, so the flag is set to make its
        // walk start here.
        activeInHierarchy_ = true;
        Lifecycle::Deactivate(*this);
    } else if (!wasActive && nowActive) {
        Lifecycle::Activate(*this);
    }
}

void GameObject::RemoveComponent(Component& component) {
    if (&component == transform_) throw EngineError("the Transform of '" + name_ + "' cannot be removed");
    // Callbacks run while the component is still owned, and may change the vector, so its index is
    // looked up only afterwards. The erase then deletes it.
    Lifecycle::Retire(component);
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i].get() == &component) {
            components_.erase(components_.begin() + static_cast<std::ptrdiff_t>(i));
            componentTypes_.erase(componentTypes_.begin() + static_cast<std::ptrdiff_t>(i));
            NoteTreeChange();
            break;
        }
}

}  // namespace engine
