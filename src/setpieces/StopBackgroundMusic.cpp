/*
 * Makes a single stop call on the shared sound manager at start.
 */
#include "setpieces/StopBackgroundMusic.h"

#include "platform/engine/core/Ref.h"
#include "platform/framework/sound/SoundManager.h"

namespace brontovex {

void StopBackgroundMusic::Start() { engine::Deref(framework::SoundManager::Instance()).StopBackgroundMusic(); }

}  // namespace brontovex
