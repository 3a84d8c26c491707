#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/engine/core/Errors.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/TypeName.h"

namespace engine {

// A reference to a scene object or component that reads as empty once its target is destroyed,
// exactly as if it had never been set. Using an empty reference throws NullReferenceError.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a null literal is the empty reference
    Ref(T* target) : handle_(target ? static_cast<const Object*>(target)->handle() : ObjectHandle{}) {}  // NOLINT
    Ref(T& target) : handle_(static_cast<const Object&>(target).handle()) {}                             // NOLINT

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT: upcast like a pointer

    [[nodiscard]] T* get() const {
        static_assert(std::is_base_of_v<Object, T>, "Ref names engine objects only");
        return static_cast<T*>(ObjectTable::Resolve(handle_));
    }
    explicit operator bool() const { return get() != nullptr; }

    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }

    void reset() { handle_ = {}; }
    ObjectHandle handle() const { return handle_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T& Checked() const {
        T* target = get();
        if (!target) throw NullReferenceError(TypeName<T>());
        return *target;
    }

    ObjectHandle handle_;
};

// Dereferences a raw pointer the way a reference would: an empty one throws NullReferenceError.
template <class T>
T& Deref(T* target) {
    if (!target) throw NullReferenceError(TypeName<T>());
    return *target;
}

}  // namespace engine
