/*
 * Keeps the view on its target after the frame's updates and lays a fading shake on top.
 * ShakeCamera stores checked values and rewinds the shake clock; LateUpdate chooses the rest
 * position, and PlaceView adds the offset and advances the clock. appliedShake_ links one frame to
 * the next: taking it off the current position gives the unshaken place, so offsets do not pile
 * up.
 */
#include "platform/framework/level/CameraController.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "platform/engine/core/Time.h"

namespace framework {

namespace {

void RequireNonNegative(const char* what, float value) {
    if (!std::isfinite(value) || value < 0.f)
        throw std::invalid_argument(std::string("CameraController.ShakeCamera: ") + what + " must be a finite number >= 0, not " +
                                    std::to_string(value));
}

}  // namespace

void CameraController::ShakeCamera(float amplitude, float duration) {
    RequireNonNegative("amplitude", amplitude);
    RequireNonNegative("duration", duration);
    shakeAmplitude_ = amplitude;
    shakeDuration_ = duration;
    shakeElapsed_ = 0.f;
}

void CameraController::LateUpdate() {
    engine::GameObject* target = Target.get();
    if (FollowsPlayer && target) {
        const engine::Vector3 at = target->transform().position();
        PlaceView({at.x, at.y}, engine::Time::deltaTime());
    } else if (shaking() || appliedShake_.x != 0.f || appliedShake_.y != 0.f) {
        // Runs once more after the shake has ended, while appliedShake_ is still non-zero; that
        // pass takes the last offset off the view.
        PlaceView(RestPosition(), engine::Time::deltaTime());
    }
}

engine::Vector2 CameraController::RestPosition() const {
    const engine::Vector3 at = transform().position();
    return engine::Vector2{at.x, at.y} - appliedShake_;
}

void CameraController::PlaceView(engine::Vector2 rest, float dt) {
    engine::Vector2 offset;
    // A duration of 0 makes shaking() false at once, so the division by shakeDuration_ is not
    // reached.
    if (shaking()) {
        // Two unrelated frequencies, so the view wanders rather than swings on a line; the same
        // shake always moves the same way, which keeps runs repeatable.
        const float fade = 1.f - shakeElapsed_ / shakeDuration_;
        const float phase = 2.f * std::numbers::pi_v<float> * shakeElapsed_;
        // Halfway through a shake of amplitude 2 the fade is 0.5, so neither axis moves by more
        // than 1 unit.
        offset = engine::Vector2{std::sin(phase * 17.f), std::sin(phase * 13.f + 1.f)} * (shakeAmplitude_ * fade);
        if (std::isfinite(dt) && dt > 0.f) shakeElapsed_ += dt;
    }
    appliedShake_ = offset;
    const float z = transform().position().z;
    transform().set_position({rest.x + offset.x, rest.y + offset.y, z});
}

}  // namespace framework
