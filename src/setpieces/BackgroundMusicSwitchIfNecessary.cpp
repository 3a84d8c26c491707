#include "setpieces/BackgroundMusicSwitchIfNecessary.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"

namespace brontovex {

void BackgroundMusicSwitchIfNecessary::Awake() {
    InitializationTime = engine::Time::time();
    engine::Engine& engine = engine::Engine::Current();
    engine::GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    engine.DontDestroyOnLoad(*root);

    bool condemned = false;
    for (BackgroundMusicSwitchIfNecessary* other : engine.FindObjectsOfType<BackgroundMusicSwitchIfNecessary>()) {
        if (other == this) continue;
        // Removal waits for the end of the frame, so the loop still sees every other object after
        // this one has condemned itself; a tie in time is not newer.
        if (InitializationTime > other->InitializationTime && HaveDifferentSoundClips(*other)) {
            engine.Destroy(other->gameObject());
        } else if (!condemned) {
            condemned = true;
            engine.Destroy(gameObject());
            // This scene asks for that music, which a jingle at the end of the last one may have stopped.
            if (!HaveDifferentSoundClips(*other)) other->PlayIfSilenced();
        }
    }
    if (!RegisteredInstance()) RegisterInstance(this);
}

bool BackgroundMusicSwitchIfNecessary::HaveDifferentSoundClips(const BackgroundMusicSwitchIfNecessary& searched) const {
    if (SoundClip.empty() || searched.SoundClip.empty()) return true;
    return !(SoundClip == searched.SoundClip);
}

}  // namespace brontovex
