#pragma once

#include "platform/framework/sound/BackgroundMusic.h"

namespace brontovex {

// Background music that hands on across scene loads: when a scene brings its own music object,
// the music already playing goes on if the new object asks for the same clip, and gives way to
// the new one if the clip differs (or either is empty).
class BackgroundMusicSwitchIfNecessary : public framework::BackgroundMusic {
public:
    static void Reflect(auto& t) { framework::BackgroundMusic::Reflect(t); }

    // Notes the time, survives scene loads, then, against every other such object: this newer
    // one with a different clip removes the other; otherwise this one removes itself (at the
    // end of the frame, before it starts) and the other plays again if it was silenced.
    // Registers itself when no instance is registered.
    void Awake() override;

private:
    bool HaveDifferentSoundClips(const BackgroundMusicSwitchIfNecessary& searched) const;
};

}  // namespace brontovex
