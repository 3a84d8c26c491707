#pragma once

#include <cstddef>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Vector2.h"
#include "platform/engine/scene/EnumNames.h"
#include "platform/engine/scene/FieldChecks.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

template <>
struct EnumNames<RigidbodyType2D> {
    static constexpr std::pair<RigidbodyType2D, std::string_view> entries[] = {
        {RigidbodyType2D::Dynamic, "Dynamic"}, {RigidbodyType2D::Kinematic, "Kinematic"}, {RigidbodyType2D::Static, "Static"}};
};

// A Box2D body for its object. Colliders on the object and on descendants without a body of
// their own move with it. Dynamic bodies are moved by the simulation; kinematic and static
// ones follow their Transform when code moves it.
class Rigidbody2D final : public Component {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    bool simulated = true;
    // Within ±kMaxGravityScale.
    float gravityScale = 1.f;
    bool freezeRotation = false;

    Rigidbody2D() { DeclareNoFrameSteps(); }

    static void Reflect(auto& t) {
        t.Field("bodyType", &Rigidbody2D::bodyType);
        t.Field("simulated", &Rigidbody2D::simulated);
        t.Field("gravityScale", &Rigidbody2D::gravityScale, Within(kMaxGravityScale));
        t.Field("freezeRotation", &Rigidbody2D::freezeRotation);
        t.Value("velocity", [](const Rigidbody2D& r) { return r.velocity(); });
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnValidate() override;

    [[nodiscard]] Vector2 velocity() const;
    // Each component within ±kMaxSpeed, else ArgumentError.
    void set_velocity(Vector2 velocity);
    void WakeUp();
    // Each coordinate within ±kMaxCoordinate, else ArgumentError.
    void MovePosition(Vector2 position);

    [[nodiscard]] b2Body* body() const { return body_; }

private:
    friend class PhysicsWorld;
    b2Body* body_ = nullptr;
    Vector2 pendingVelocity_;
    // Trigger colliders moving with it, whose shapes Box2D does not hold but which weigh as if it did.
    std::size_t attachedTriggers_ = 0;
};

}  // namespace engine
