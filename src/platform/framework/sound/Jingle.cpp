/*
 * Hands the clip to the sound manager on each enable, testing for an instance first so that a
 * missing one is never dereferenced.
 */
#include "platform/framework/sound/Jingle.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/framework/sound/SoundManager.h"

namespace framework {

void Jingle::OnEnable() {
    if (!SoundManager::HasInstance()) {
        engine::Log::Error(gameObject().name() + ": Jingle: there is no SoundManager to play " + Clip.name());
        return;
    }
    SoundManager::Instance()->PlayJingle(Clip);
}

}  // namespace framework
