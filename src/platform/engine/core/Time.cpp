/*
 * Forwards the static time functions to the current engine's clock, so they need a running engine.
 */
#include "platform/engine/core/Time.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/EngineLimits.h"

namespace engine {

float Time::deltaTime() { return Engine::Current().time().deltaTime; }
float Time::unscaledDeltaTime() { return Engine::Current().time().unscaledDeltaTime; }
float Time::time() { return Engine::Current().time().time; }
float Time::unscaledTime() { return Engine::Current().time().unscaledTime; }
float Time::timeScale() { return Engine::Current().time().timeScale; }

// The scale is checked before it is stored. It takes effect at the next Advance; the current
// frame's deltaTime stays as computed.
void Time::set_timeScale(float scale) {
    RequireInRange("the time scale", scale, 0.f, kMaxTimeScale);
    Engine::Current().time().timeScale = scale;
}

std::int64_t Time::frameCount() { return Engine::Current().frame(); }

}  // namespace engine
