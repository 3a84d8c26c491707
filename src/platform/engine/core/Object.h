#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A weak name for an engine object: an index into the object table and the generation of the
// slot when the name was taken. A destroyed object's slot moves to the next generation, so every
// name taken before reads as gone.
struct ObjectHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool operator==(const ObjectHandle&) const = default;
};

class Object;

struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

class ObjectTable {
public:
    [[nodiscard]] static Object* Resolve(ObjectHandle h) {
        if (h.index >= slots_.size()) return nullptr;
        const ObjectSlot& s = slots_[h.index];
        return s.generation == h.generation ? s.object : nullptr;
    }

private:
    friend class Object;
    static ObjectHandle Register(Object* object);
    static void Release(ObjectHandle h);

    // Slot 0 is never handed out, so a zero handle is the empty reference.
    static inline std::vector<ObjectSlot> slots_{ObjectSlot{}};
    static inline std::vector<std::uint32_t> free_;
};

// Base of scene objects and components: anything a `Ref` can name.
class Object {
public:
    Object() : handle_(ObjectTable::Register(this)) {}
    virtual ~Object() { ObjectTable::Release(handle_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectHandle handle() const { return handle_; }

private:
    ObjectHandle handle_;
};

}  // namespace engine
