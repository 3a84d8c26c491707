/*
 * Reports a picked star as an event; the scene is looked up at the moment of the pick, not stored.
 */
#include "platform/framework/pickups/Star.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/events/StarEvent.h"

namespace framework {

void Star::Pick() { StarEvent::Trigger(engine::Engine::Current().scenes().activeScene().name(), StarID); }

}  // namespace framework
