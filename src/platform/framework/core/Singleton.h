#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/TypeName.h"
#include "platform/framework/core/LoadedInstanceSearch.h"

namespace framework {

// A single-instance component bound to its scene: the instance registers itself when it wakes
// and is reached from anywhere through Instance(). An instance that has not woken yet (an object
// later in the scene file, while the scene loads) is found among the loaded objects; nullptr
// when there is none; a miss is remembered until the scenes' objects change.
template <class T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* registered = instance_.get()) return registered;
        engine::Engine* engine = engine::Engine::TryCurrent();
        if (!engine || missedAt_ == engine::GameObject::treeGeneration()) return nullptr;
        instance_ = FindLoadedInstance<T>(*engine);
        if (!instance_) missedAt_ = engine::GameObject::treeGeneration();
        return instance_.get();
    }
    static bool HasInstance() { return Instance() != nullptr; }

    // Registers the instance. Derived types that replace Awake call this first.
    void Awake() override { instance_ = static_cast<T*>(this); }

private:
    static inline engine::Ref<T> instance_;
    // The tree generation of the last search that found nothing; none yet at the maximum.
    static inline std::uint64_t missedAt_ = ~std::uint64_t{0};
};

// A single instance that survives scene loads: the first one moves to the persistent scene; a
// later copy (the next scene's own) destroys its object while it wakes, and is never registered.
// Instance() finds one that has not woken yet among the loaded objects, as Singleton's does, and
// with none anywhere creates one with its defaults on an object of its own.
template <class T>
class PersistentSingleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* existing = Find()) return existing;
        engine::Engine* engine = engine::Engine::TryCurrent();
        if (!engine) return nullptr;
        engine::GameObject& holder = engine->CreateObject(T::CreatedObjectName());
        T& created = holder.AddComponent<T>();
        instance_ = &created;
        return &created;
    }
    // Whether there is one, without creating it.
    static bool HasInstance() { return Find() != nullptr; }
    // The name of the object that Instance() creates; a derived type may declare its own.
    static std::string CreatedObjectName() { return engine::TypeName<T>(); }

    void Awake() override { InitializeSingleton(); }

protected:
    // The registered instance, without looking for or creating one; and registering one, for a
    // derived type that decides itself which copy survives.
    static T* RegisteredInstance() { return instance_.get(); }
    static void RegisterInstance(T* instance) { instance_ = instance; }

    // False when this copy is a duplicate and is being destroyed; the caller should stop there.
    bool InitializeSingleton() {
        if (T* existing = instance_.get(); existing && existing != this) {
            engine::Engine::Current().Destroy(gameObject());
            return false;
        }
        instance_ = static_cast<T*>(this);
        engine::GameObject* root = &gameObject();
        while (root->parent()) root = root->parent();
        engine::Engine::Current().DontDestroyOnLoad(*root);
        return true;
    }

private:
    static T* Find() {
        if (T* registered = instance_.get()) return registered;
        engine::Engine* engine = engine::Engine::TryCurrent();
        if (!engine) return nullptr;
        instance_ = FindLoadedInstance<T>(*engine);
        return instance_.get();
    }

    static inline engine::Ref<T> instance_;
};

}  // namespace framework
