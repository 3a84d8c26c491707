/*
 * Chooses an animation state on each late update, keeps the time spent in it, and writes the frame
 * for that time into the SpriteRenderer of the same object. States are tried in list order and the
 * first that holds wins, so earlier states have priority.
 */
#include "platform/engine/rendering/SpriteAnimation.h"

#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/rendering/Animator.h"
#include "platform/engine/rendering/SpriteRenderer.h"

namespace engine {

namespace {
using Type = AnimatorControllerParameterType;
}

// A state without a parameter holds always, so states listed after it are never reached. Numbers
// are compared by magnitude: with a threshold of 0.1, a speed of -3 holds just as 3 does. An
// unknown parameter does not hold.
bool SpriteAnimation::Holds(const AnimationState& state, const Animator* animator) const {
    if (state.parameter.empty()) return true;
    if (!animator) return false;
    if (animator->HasParameter(state.parameter, Type::Bool) || animator->HasParameter(state.parameter, Type::Trigger))
        return animator->GetBool(state.parameter);
    if (animator->HasParameter(state.parameter, Type::Float)) return std::abs(animator->GetFloat(state.parameter)) > state.threshold;
    if (animator->HasParameter(state.parameter, Type::Int))
        return static_cast<float>(std::abs(animator->GetInteger(state.parameter))) > state.threshold;
    return false;
}

void SpriteAnimation::LateUpdate() {
    const Animator* animator = GetComponent<Animator>();
    int chosen = -1;
    for (std::size_t i = 0; i < states.size() && chosen < 0; ++i)
        if (Holds(states[i], animator)) chosen = static_cast<int>(i);
    // A change of state restarts the clock, so the new state begins at its first frame. When no
    // state holds, the sprite stays as it was.
    if (chosen != stateIndex_) {
        stateIndex_ = chosen;
        stateTime_ = 0.f;
    } else {
        stateTime_ += Time::deltaTime();
    }
    if (chosen < 0) return;
    const AnimationState& state = states[static_cast<std::size_t>(chosen)];
    if (state.frames.empty()) return;
    const int count = static_cast<int>(state.frames.size());
    const float rate = std::isfinite(state.frameRate) && state.frameRate > 0.f ? state.frameRate : 0.f;
    const double step = std::floor(static_cast<double>(stateTime_) * rate);
    // Capped before the conversion, since a double too large for the integer type has no defined
    // result.
    const long long frame = step > 1e9 ? 1000000000LL : static_cast<long long>(step);
    // At 12 frames per second, 0.5 seconds give step 6: with 4 frames a loop shows 6 % 4 = 2, and
    // a state that does not loop stays on the last, 3. A rate of 0 stays on frame 0.
    frameIndex_ = state.loop ? static_cast<int>(frame % count) : static_cast<int>(std::min<long long>(frame, count - 1));
    if (SpriteRenderer* renderer = GetComponent<SpriteRenderer>()) renderer->sprite = state.frames[static_cast<std::size_t>(frameIndex_)];
}

// The index dates from the last update, so it is checked against the list as it is now.
std::string SpriteAnimation::currentStateName() const {
    return stateIndex_ < 0 || stateIndex_ >= static_cast<int>(states.size()) ? std::string()
                                                                             : states[static_cast<std::size_t>(stateIndex_)].name;
}

}  // namespace engine
