#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Ref.h"

namespace framework {

// A single-instance component bound to its scene: the instance registers itself when it wakes
// and is reached from anywhere through Instance() (nullptr when there is none).
template <class T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance() { return instance_.get(); }
    static bool HasInstance() { return instance_.get() != nullptr; }

    // Registers the instance. Derived types that replace Awake call this first.
    void Awake() override { instance_ = static_cast<T*>(this); }

private:
    static inline engine::Ref<T> instance_;
};

// A single instance that survives scene loads: the first one moves to the persistent scene; a
// later copy (the next scene's own) destroys its object while it wakes, and is never registered.
template <class T>
class PersistentSingleton : public engine::Behaviour {
public:
    static T* Instance() { return instance_.get(); }
    static bool HasInstance() { return instance_.get() != nullptr; }

    void Awake() override { InitializeSingleton(); }

protected:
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
    static inline engine::Ref<T> instance_;
};

}  // namespace framework
