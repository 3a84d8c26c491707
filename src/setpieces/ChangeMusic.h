#pragma once

#include "platform/engine/audio/AudioClip.h"
#include "setpieces/SimpleTrigger.h"

namespace brontovex {

// A one-shot trigger that switches the background music to `clip` when a body on a layer of
// layerMask enters it; bodies on other layers leave it armed.
class ChangeMusic : public SimpleTrigger {
public:
    static void Reflect(auto& t) {
        SimpleTrigger::Reflect(t);
        t.Field("clip", &ChangeMusic::clip);
    }

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::AudioClip clip;
};

}  // namespace brontovex
