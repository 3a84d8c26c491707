#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/framework/ai/AIWalk.h"

namespace framework {
class CharacterRun;
}

namespace brontovex {

// A charger: runs straight ahead, the way it faced when it started (or when it was last
// revived), every frame; it does not turn at walls or ledges.
class AIDash : public framework::AIWalk {
public:
    static void Reflect(auto& t) { AIWalk::Reflect(t); }

    // The walker's initialization, then binds the run ability of this object.
    void Start() override;
    // Nothing for a missing, dead or frozen character; otherwise the direction as horizontal
    // input, and RunStart while the direction is not zero (RunStop when it is).
    void Update() override;

private:
    engine::Ref<framework::CharacterRun> characterRun;
};

}  // namespace brontovex
