#pragma once

#include "platform/framework/level/Jumper.h"

namespace brontovex {

// A jump pad that launches a character only when the pad's own layer is one that the
// character's controller treats as one-way platforms.
class JumperCheckOneWayPlatform : public framework::Jumper {
public:
    static void Reflect(auto& t) { framework::Jumper::Reflect(t); }

protected:
    void LateUpdate() override;
};

}  // namespace brontovex
